#pragma once
// What the alerts change: the rules, each edit written back at once, and the hour's pause.
#include <vector>

#include "Qel/Store/AlertRule.hpp"

namespace qel {

class AlertActions {
 public:
  virtual ~AlertActions() = default;

  virtual void setRules(std::vector<AlertRule> rules) = 0;
  // Pauses alerts for an hour, or resumes them while paused; the outcome is a toast.
  virtual void toggleMute() = 0;
};

}  // namespace qel
