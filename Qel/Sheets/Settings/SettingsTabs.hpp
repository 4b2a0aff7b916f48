#pragma once
// The bodies of the settings tabs. Each is built for the tab on show and re-reads the store
// through its TabBody on every change.
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "Qel/Store/Parts/AlertActions.hpp"
#include "Qel/Store/Parts/AlertState.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Store/Parts/ProcessActions.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/SettingsActions.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"
#include "Qel/Store/Parts/TamingState.hpp"

namespace qel {

class TabBody;
class Updater;

// What the sheet and its tabs need from outside the store.
struct SettingsServices {
  Updater& updater;
  // The replay hot key's state in words; empty while it works (or no tray item runs).
  std::function<QString()> hotKeyProblem;
  // Opens a folder in the desktop's file manager; false when nothing could open it.
  std::function<bool(const QString&)> openFolder;
};

TabBody* generalTab(const SettingsState& settings, SettingsActions& actions, const SettingsServices& services);
TabBody* menuBarTab(const SettingsState& settings, const LiveState& live, SettingsActions& actions);
TabBody* alertsTab(const AlertState& alerts, AlertActions& actions);
TabBody* backgroundTab(const TamingState& taming, const ProcessState& processes, ProcessActions& actions);
TabBody* dataTab(const SettingsState& settings, const DayState& day, const InsightState& insight, Navigator& navigator,
                 SettingsActions& actions, const std::function<bool(const QString&)>& openFolder);

// The history's size in words: "less than 1 MB" below one megabyte, where rounding would say 0.
std::string historySizeText(std::uint64_t bytes);

// "4 alerts on. " and how alerts reach the user.
std::string alertsFootnote(int enabled, bool notifications);

}  // namespace qel
