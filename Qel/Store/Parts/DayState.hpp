#pragma once
// The day on show: today's ten-minute slots as they are recorded and saved, a past day browsed,
// the day's events and marks, the usual load learnt from the finished days, the ring's mode and
// selection, and the headline over it all.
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
#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Moment.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/StatusLine.hpp"

namespace qel {

class InsightState;
class LiveState;
class ProcessState;
class SettingsState;

struct DayView {
  std::vector<std::optional<DayBucket>> day = std::vector<std::optional<DayBucket>>(kSlotsPerDay);
  std::vector<std::optional<DayBucket>> pastDay = std::vector<std::optional<DayBucket>>(kSlotsPerDay);
  std::vector<DayEvent> flaggedEvents;
  RingMode ringMode = RingMode::day;
  std::optional<int> selectedSlot;
  std::optional<std::string> viewDay;
  std::vector<DayMark> marks;
  std::vector<std::string> recordedDays;
};

class DayState : public StorePart<Concern::day> {
 public:
  DayState(StoreContext& context, const LiveState& live, const ProcessState& processes, InsightState& insights,
           SettingsState& settings);

  const std::vector<std::optional<DayBucket>>& day() const { return state_.day; }
  const std::vector<std::optional<DayBucket>>& pastDay() const { return state_.pastDay; }
  // The slots on show: the browsed past day's, else today's.
  const std::vector<std::optional<DayBucket>>& shownDay() const { return state_.viewDay ? state_.pastDay : state_.day; }
  const std::vector<DayEvent>& flaggedEvents() const { return state_.flaggedEvents; }
  // The busy and tight slots of the day on show and its findings, in the language on screen.
  std::vector<DayEvent> events() const;
  // The event of the selected slot of the day shown, if any.
  std::optional<DayEvent> selectedEvent() const;
  RingMode ringMode() const { return state_.ringMode; }
  std::optional<int> selectedSlot() const { return state_.selectedSlot; }
  Moment moment() const;
  int nowSlot() const;
  int maxSlot() const;
  std::optional<std::string> viewDay() const { return state_.viewDay; }
  bool canStepDay(int delta) const;
  std::string dayTitle(const std::optional<std::string>& key) const;
  std::string slotLabel(int slot) const;
  // "Mar 5" in the interface language; the key itself when it is not a day.
  std::string shortDay(const std::string& key) const;
  // The store's day key, or today's when none is set yet.
  std::string todayKey() const;
  // Local midnight of the day on show (today while no past day is browsed).
  Date shownDayStart() const;
  const std::vector<DayMark>& marks() const { return state_.marks; }
  // The marks of the day on show: the browsed past day's, else today's.
  const std::vector<DayMark>& shownMarks() const { return state_.viewDay ? pastMarks_ : state_.marks; }
  std::vector<DayMark> selectedMarks() const;
  // The latest mark in the event's slot or the three before it.
  std::optional<DayMark> markBefore(const DayEvent& event) const;
  StatusLine status() const;
  std::string baselineNote() const;
  // How many times its usual load the current ten minutes run at, from twice up.
  std::optional<double> busierThanUsual() const;
  const std::vector<std::string>& recordedDays() const { return state_.recordedDays; }
  // The apps that used the most CPU on the day on show, the most first: named in the language on
  // screen where the app is still installed, else as the hours kept it.
  std::vector<std::string> topApps(int limit) const;

  // Browsing.
  void setRingMode(RingMode mode) { assign(state_.ringMode, mode); }
  void setSelectedSlot(std::optional<int> slot) { assign(state_.selectedSlot, slot); }
  // Picks a slot (or a second in live mode); the newest one of today stands for the present. A slot
  // beside a day's event picks the event's slot.
  void select(int slot);
  // Shows a past day; nothing or today's key goes back to today.
  void showDay(std::optional<std::string> key);
  void stepDay(int delta);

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
  // Reads the recorded days and the history's size again.
  void refreshHistoryInfo();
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
  // jumps over, before the start or while running, are neither pruned nor folded early.
  std::string sureDayKey() const;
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
  DayView state_;
  std::string dayKey_;
  int lastSavedSlot_ = -1;
  std::string prunedDay_;  // the day whose first save has run the prune
  bool clockJumped_ = false;  // the current day lies far past the history stored before it
  std::optional<ClockRange> startRange_;  // at the run's launch; none without a history
  std::string foldedBefore_;  // the sure day of the last fold
  bool ended_ = false;  // the run's last save is made
  std::vector<DayEvent> pastFlagged_;
  std::vector<DayMark> pastMarks_;
  std::optional<bool> markPower_;
  std::optional<bool> markOnline_;
  int markScreens_ = 0;
  bool markWatch_ = false;
  std::optional<std::set<std::string>> markApps_;  // application keys seen at the last slow tick
};

}  // namespace qel
