#pragma once
// The main thread's run loop as the core sees it: Qt's event loop in the program, a manual
// loop in tests so every timed rule runs deterministically.
#include <chrono>
#include <functional>

namespace qel {

class Executor {
 public:
  virtual ~Executor() = default;
  // Runs `work` on the main thread after the current work; safe to call from any thread.
  virtual void post(std::function<void()> work) = 0;
  virtual void postAfter(std::chrono::milliseconds delay, std::function<void()> work) = 0;
};

}  // namespace qel
