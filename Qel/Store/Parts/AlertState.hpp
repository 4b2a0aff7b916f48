#pragma once
// The alerts: the rules, checked once a tick against the readings, when each last fired, and
// the hour's pause that keeps a firing off the screen.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Store/AlertRule.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Parts/AlertActions.hpp"
#include "Qel/Store/Parts/StorePart.hpp"

namespace qel {

class LiveState;
class NavigationState;
class ProcessState;

struct Alerts {
  std::vector<AlertRule> rules = Rules::defaults();
  std::map<std::string, Date> lastFired;
  std::optional<Date> mutedUntil;
  bool notificationsAvailable = false;
};

class AlertState : public StorePart<Concern::alerts>, public AlertActions {
 public:
  AlertState(StoreContext& context, const LiveState& live, const ProcessState& processes, NavigationState& navigation);

  const std::vector<AlertRule>& rules() const { return state_.rules; }
  const std::map<std::string, Date>& lastFired() const { return state_.lastFired; }
  int enabledRuleCount() const;
  // "Alerted once today at HH:mm" for a rule that fired today; none otherwise.
  std::optional<std::string> firedText(const std::string& id) const;
  bool isMuted() const;
  std::optional<Date> mutedUntil() const { return state_.mutedUntil; }
  // Beside the mute switch: when alerts resume, or how many rules are on.
  std::string muteNote() const;
  // Whether a desktop notification service takes alerts.
  bool notificationsAvailable() const { return state_.notificationsAvailable; }

  // At the start: the rules read from the settings file.
  void start();
  void setRules(std::vector<AlertRule> rules) override;
  void toggleMute() override;
  void setMutedUntil(std::optional<Date> until) { assign(state_.mutedUntil, until); }
  // The tick: the rules checked against the readings.
  void checkRules();
  // The tick: a pause whose hour is over ends.
  void endMuteWhenDue();
  // Whether a desktop notification service takes alerts (as the session bus says, kept current
  // by the program); without one they arrive as toasts only.
  void setNotificationsAvailable(bool available) { assign(state_.notificationsAvailable, available); }

 private:
  void loadRules();
  void saveRules();

  const LiveState& live_;
  const ProcessState& processes_;
  NavigationState& navigation_;
  Alerts state_;
  std::map<std::string, std::int64_t> ruleCounters_;
};

}  // namespace qel
