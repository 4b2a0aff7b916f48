#pragma once
// The saved settings, the alert rules and the history's size.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Store/AlertRule.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/MenuBarPart.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/Settings.hpp"

namespace qel {

class LiveState;
class NavigationState;
class ProcessState;
class TamingState;

struct SettingsView {
  std::vector<AlertRule> rules = Rules::defaults();
  std::map<std::string, Date> lastFired;
  std::uint64_t historySize = 0;
  bool notificationsAvailable = false;
};

class SettingsState : public StorePart<Concern::settings> {
 public:
  // Reads every setting from the settings file.
  SettingsState(StoreContext& context, const LiveState& live, const ProcessState& processes, const TamingState& taming,
                NavigationState& navigation);
  ~SettingsState();

  // Any plain setting (Store/Settings.hpp).
  template <class T>
  const T& get(const SettingOf<T>& setting) const {
    return std::get<T>(value(setting));
  }
  const SettingValue& value(const SettingDeclaration& setting) const { return values_[setting.index]; }
  const std::vector<AlertRule>& rules() const { return state_.rules; }
  const std::map<std::string, Date>& lastFired() const { return state_.lastFired; }
  int enabledRuleCount() const;
  // "Alerted once today at HH:mm" for a rule that fired today; none otherwise.
  std::optional<std::string> firedText(const std::string& id) const;
  std::uint64_t historySize() const { return state_.historySize; }
  std::vector<MenuBarPart> menuBarParts() const;
  // Beside the mute switch: when alerts resume, or how many rules are on.
  std::string muteNote() const;
  // Whether a desktop notification service takes alerts.
  bool notificationsAvailable() const { return state_.notificationsAvailable; }

  // At the start: the look applied, what became of the settings file told, the rules read.
  void start();
  // Keeps and writes back a plain setting, brought inside its range, with what its change does
  // to the program (the language, the look, the taskbar icon). A value of another type than the
  // setting's is ignored: false.
  bool set(const SettingDeclaration& setting, SettingValue value);
  void setRules(std::vector<AlertRule> rules);
  // The tick: the rules checked against the readings.
  void checkRules();
  // Whether a desktop notification service takes alerts (as the session bus says, kept current
  // by the program); without one they arrive as toasts only.
  void setNotificationsAvailable(bool available) { assign(state_.notificationsAvailable, available); }
  void setHistorySize(std::uint64_t bytes) { assign(state_.historySize, bytes); }

 private:
  void loadRules();
  void saveRules();

  const LiveState& live_;
  const ProcessState& processes_;
  const TamingState& taming_;
  NavigationState& navigation_;
  std::vector<SettingValue> values_;  // by SettingDeclaration::index
  SettingsView state_;
  std::map<std::string, std::int64_t> ruleCounters_;
};

}  // namespace qel
