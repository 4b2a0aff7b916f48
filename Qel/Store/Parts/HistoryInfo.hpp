#pragma once
// What is told of the history as a whole: how many days it holds and its size on disk.

namespace qel {

class HistoryInfo {
 public:
  virtual ~HistoryInfo() = default;

  // Reads the recorded days and the history's size again.
  virtual void refreshHistoryInfo() = 0;
};

}  // namespace qel
