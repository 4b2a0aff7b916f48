// Day marks: small notes of what happened to the machine during the day (power source,
// displays, network, wake, app launches), made by watching the published state.
#include <algorithm>

#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/Store/Desktop.hpp"
#include "Qel/History/HistoryDB.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

namespace qel {

void DayState::startMarkWatch() {
  markScreens_ = context_.desktop ? context_.desktop->screenCount() : 0;
  markWatch_ = true;
}

void DayState::noteSlowChanges() {
  if (live_.battery().present) {
    if (markPower_ && *markPower_ != live_.battery().onAC) addMark(live_.battery().onAC ? "plug" : "unplug", "");
    markPower_ = live_.battery().onAC;
  }
  // Online: some Ethernet or Wi-Fi interface has an address.
  const bool online = !live_.addresses().empty();
  if (markOnline_ && *markOnline_ != online) addMark(online ? "net+" : "net-", "");
  markOnline_ = online;

  if (!markWatch_) return;
  if (context_.desktop) {
    const int screens = context_.desktop->screenCount();
    if (screens != markScreens_) addMark(screens > markScreens_ ? "display+" : "display-", "");
    markScreens_ = screens;
  }
  // An application whose key wasn't among the running ones at the last look was launched.
  std::set<std::string> running;
  for (const auto& p : processes_.procs())
    if (isAppKey(p.appKey)) running.insert(p.appKey);
  if (markApps_) {
    for (const auto& key : running) {
      if (markApps_->contains(key)) continue;
      // Hidden entries are helpers and agents, not applications the user opened.
      if (auto app = processes_.appEntry(key); app && !app->noDisplay && !app->name.empty()) addMark("launch", app->name);
    }
  }
  markApps_ = std::move(running);
}

void DayState::addMark(std::string kind, std::string arg) {
  if (dayKey_.empty()) return;
  const Date now = context_.clock.now();
  // Filed under the day it happened on: before the new day's first sample the rollover has not
  // happened yet, and it loads the new day's marks (this one too) from the database.
  const std::string key = dayKey(now);
  DayMark made{.slot = slotOf(now), .date = now, .kind = std::move(kind), .arg = std::move(arg)};
  if (key == dayKey_ || !context_.history) {
    state_.marks.push_back(made);
    mark();
  }
  if (context_.history) context_.history->add(std::move(made), key);
}

}  // namespace qel
