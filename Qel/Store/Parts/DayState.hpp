#pragma once
// The recorded day: today's ten-minute slots as they are recorded and saved, the day's findings
// and marks, the usual load learnt from the finished days, the days kept and the clock they
// were kept by.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Qel/History/DayBucket.hpp"
#include "Qel/History/DayEvent.hpp"
#include "Qel/History/DayMark.hpp"
#include "Qel/History/Finding.hpp"
#include "Qel/History/Retention.hpp"
#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Parts/HistoryInfo.hpp"
#include "Qel/Store/Parts/StorePart.hpp"

namespace qel {

class InsightState;
class LiveState;
class ProcessState;
class SettingsState;

struct DayRecord {
  std::vector<std::optional<DayBucket>> day = std::vector<std::optional<DayBucket>>(kSlotsPerDay);
  std::vector<DayEvent> flaggedEvents;
  std::vector<DayMark> marks;
  std::vector<std::string> recordedDays;
};

class DayState : public StorePart<Concern::day>, public HistoryInfo {
 public:
  DayState(StoreContext& context, const LiveState& live, const ProcessState& processes, InsightState& insights,
           SettingsState& settings);

  const std::vector<std::optional<DayBucket>>& day() const { return state_.day; }
  const std::vector<DayEvent>& flaggedEvents() const { return state_.flaggedEvents; }
  int nowSlot() const;
  // The day being recorded; empty until the first load.
  const std::string& recordingKey() const { return dayKey_; }
  // The store's day key, or today's when none is set yet.
  std::string todayKey() const;
  const std::vector<DayMark>& marks() const { return state_.marks; }
  std::string baselineNote() const;
  // How many times its usual load the current ten minutes run at, from twice up.
  std::optional<double> busierThanUsual() const;
  const std::vector<std::string>& recordedDays() const { return state_.recordedDays; }

  // Recording: at the start, each tick, and on the way out.
  void loadDay();
  void record(double cpu, double mem, double pressure, Date now);
  // Files the tick's findings as events of the day they were raised on.
  void file(const std::vector<Finding>& found, Date now);
  void saveDay();
  // The last save of the run: no prune follows it, now or later.
  void saveLastTime();
  // The history opened late (a disk that was full at the start took writes again): what the
  // start read from it is read now.
  void historyOpened();
  // Deletes stored days older than the retention (none below 1 day), counted only from days
  // that were really recorded; true when a prune was queued.
  bool pruneHistory();
  void refreshHistoryInfo() override;
  // Called each time the recorded days were read again, after them: the day on show lets go of
  // a day that is gone.
  void whenDaysRead(std::function<void()> heard) { daysRead_ = std::move(heard); }
  // After an erase: nothing of the old history stays in memory.
  void forgetHistory();

  // Marks: watching the published state for what happened to the machine.
  void startMarkWatch();
  bool watchingMarks() const { return markWatch_; }
  // After the ten-tick readers' results are published: power source, network, screens, launches.
  void noteSlowChanges();
  void addMark(std::string kind, std::string arg);

 private:
  // The day of the earliest time it can really be (ClockRange): the days a clock set ahead
  // jumps over, before the start or while running, are not pruned early.
  std::string sureDayKey() const;
  // The day the wall clock would show had nobody set it during this boot: the days a step of the
  // wall clock jumps over are not folded early. A new boot can't tell the time the computer was
  // off from a clock set ahead, and a right clock learns every day it has finished.
  std::string foldDayKey() const;
  // What the run can tell of the real time now; only the wall clock without a history.
  ClockRange clockRange() const;
  ClockRange rangeAt(Seconds sinceBoot) const;
  // The range at the start, from the history's last note; written down again with each save.
  void settleClock();
  void noteClock();
  void rollOver(const std::string& key);
  // Called after a slot of the current day was saved.
  void savedToday();
  void loadStoredDay(const std::string& key);
  // Before `key` becomes the current day: whether this run's clock is set ahead past any day
  // it can be, or jumped past the stored history, in which case the days it writes are marked
  // as no reference for the retention nor the usual load; a day it may really be counts again.
  void checkClockJump(const std::string& key);
  void restoreBaseline();  // the usual load as stored
  void foldPastDays();     // adds the finished days not yet in the usual load

  const LiveState& live_;
  const ProcessState& processes_;
  InsightState& insights_;
  SettingsState& settings_;
  DayRecord state_;
  std::string dayKey_;
  int lastSavedSlot_ = -1;
  std::string prunedDay_;  // the day whose first save has run the prune
  bool clockJumped_ = false;  // the current day lies far past the history stored before it
  std::optional<ClockRange> startRange_;  // at the run's launch; none without a history
  std::string foldedBefore_;  // the fold day of the last fold
  std::string prunedFrom_;    // the sure day of the last prune
  bool ended_ = false;  // the run's last save is made
  std::optional<bool> markPower_;
  std::optional<bool> markOnline_;
  int markScreens_ = 0;
  bool markWatch_ = false;
  std::optional<std::set<std::string>> markApps_;  // application keys seen at the last slow tick
  std::function<void()> daysRead_;
};

}  // namespace qel
