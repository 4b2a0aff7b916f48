#pragma once
// What every view is made with, the main window's, the tray panel's and the settings' alike: the
// store's parts it may read, and the doors through which it acts. Only App fills it (from the one
// store); each view takes out what it uses, and one that makes views of its own hands it on.
#include "Qel/Store/Desktop.hpp"
#include "Qel/Store/Notice.hpp"
#include "Qel/Store/Parts/AlertActions.hpp"
#include "Qel/Store/Parts/AlertState.hpp"
#include "Qel/Store/Parts/DayBrowsing.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/HistoryInfo.hpp"
#include "Qel/Store/Parts/InsightActions.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Store/Parts/PortActions.hpp"
#include "Qel/Store/Parts/ProcessActions.hpp"
#include "Qel/Store/Parts/ProcessBrowsing.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/SettingsActions.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/SleepState.hpp"
#include "Qel/Store/Parts/StretchActions.hpp"
#include "Qel/Store/Parts/StretchState.hpp"
#include "Qel/Store/Parts/TamingState.hpp"

namespace qel {

struct ViewContext {
  const LiveState& live;
  const ProcessState& processes;
  const DayState& day;
  const ShownDayState& shownDay;
  const InsightState& insights;
  const SleepState& sleep;
  const StretchState& stretches;
  const TamingState& taming;
  const AlertState& alerts;
  const SettingsState& settings;
  const NavigationState& navigation;
  // Every part's changes at once, for a view that reads across them all.
  Notice::Part everything;
  Navigator& navigator;
  DayBrowsing& dayBrowsing;
  ProcessBrowsing& processBrowsing;
  ProcessActions& processActions;
  PortActions& portActions;
  SettingsActions& settingsActions;
  StretchActions& stretchActions;
  InsightActions& insightActions;
  HistoryInfo& historyInfo;
  AlertActions& alertActions;
  Desktop* desktop = nullptr;
};

}  // namespace qel
