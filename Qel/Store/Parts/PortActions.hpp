#pragma once
// The listening ports read again on request, as after quitting the process that held one.
#include <chrono>

namespace qel {

class PortActions {
 public:
  virtual ~PortActions() = default;

  // Reads the ports again `after` from now (when a reader of them is registered).
  virtual void refreshPorts(std::chrono::milliseconds after) = 0;
};

}  // namespace qel
