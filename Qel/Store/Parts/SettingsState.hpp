#pragma once
// The saved settings, the history's size and the tray's parts.
#include <cstdint>
#include <string>
#include <vector>

#include "Qel/Store/Concern.hpp"
#include "Qel/Store/MenuBarPart.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/Settings.hpp"

namespace qel {

class AlertState;
class LiveState;
class NavigationState;

struct SettingsView {
  std::uint64_t historySize = 0;
};

class SettingsState : public StorePart<Concern::settings> {
 public:
  // Reads every setting from the settings file.
  SettingsState(StoreContext& context, const LiveState& live, const AlertState& alerts, NavigationState& navigation);
  ~SettingsState();

  // Any plain setting (Store/Settings.hpp).
  template <class T>
  const T& get(const SettingOf<T>& setting) const {
    return std::get<T>(value(setting));
  }
  const SettingValue& value(const SettingDeclaration& setting) const { return values_[setting.index]; }
  std::uint64_t historySize() const { return state_.historySize; }
  std::vector<MenuBarPart> menuBarParts() const;

  // At the start: the look applied, what became of the settings file told.
  void start();
  // Keeps and writes back a plain setting, brought inside its range, with what its change does
  // to the program (the language, the look, the taskbar icon). A value of another type than the
  // setting's is ignored: false.
  bool set(const SettingDeclaration& setting, SettingValue value);
  void setHistorySize(std::uint64_t bytes) { assign(state_.historySize, bytes); }

 private:
  const LiveState& live_;
  const AlertState& alerts_;
  NavigationState& navigation_;
  std::vector<SettingValue> values_;  // by SettingDeclaration::index
  SettingsView state_;
};

}  // namespace qel
