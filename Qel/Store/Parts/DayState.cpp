// Today's 144 ten-minute slots: recording, saving, loading and the midnight rollover.
#include <algorithm>

#include "Qel/History/Retention.hpp"
#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/Store/DayRecorder.hpp"
#include "Qel/History/HistoryDB.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"

namespace qel {

DayState::DayState(StoreContext& context, const LiveState& live, const ProcessState& processes, InsightState& insights,
                   SettingsState& settings)
    : StorePart(context), live_(live), processes_(processes), insights_(insights), settings_(settings) {}

void DayState::record(double cpu, double mem, double pressure, Date now) {
  const std::string key = dayKey(now);
  if (key != dayKey_) rollOver(key);

  const int s = slotOf(now);
  // The slot just finished is written once, when the next one gets its first sample.
  if (lastSavedSlot_ >= 0 && lastSavedSlot_ != s && state_.day[std::size_t(lastSavedSlot_)] && context_.history) {
    context_.history->save(dayKey_, lastSavedSlot_, *state_.day[std::size_t(lastSavedSlot_)]);
    savedToday();
  }
  lastSavedSlot_ = s;

  state_.day[std::size_t(s)] = foldSample(state_.day[std::size_t(s)], cpu, mem, pressure, processes_.topProc());
  mark();
}

void DayState::rollOver(const std::string& key) {
  if (lastSavedSlot_ >= 0 && !dayKey_.empty() && state_.day[std::size_t(lastSavedSlot_)] && context_.history)
    context_.history->save(dayKey_, lastSavedSlot_, *state_.day[std::size_t(lastSavedSlot_)]);
  checkClockJump(key);
  // The new day may already have stored rows (the clock was set back, the time zone changed):
  // continue them instead of overwriting them with an empty day.
  loadStoredDay(key);
  lastSavedSlot_ = -1;
  foldPastDays();
  pruneHistory();
  refreshHistoryInfo();
}

void DayState::loadStoredDay(const std::string& key) {
  dayKey_ = key;
  if (context_.history) {
    state_.day = context_.history->loadDay(key);
    state_.flaggedEvents = context_.history->loadEvents(key);
    state_.marks = context_.history->loadMarks(key);
  } else {
    state_.day.assign(kSlotsPerDay, std::nullopt);
    state_.flaggedEvents.clear();
    state_.marks.clear();
  }
  if (state_.day.size() != std::size_t(kSlotsPerDay)) state_.day.resize(kSlotsPerDay);
  mark();
}

void DayState::saveDay() {
  if (dayKey_.empty() || !context_.history) return;
  const int s = nowSlot();
  bool saved = false;
  if (state_.day[std::size_t(s)]) {
    context_.history->save(dayKey_, s, *state_.day[std::size_t(s)]);
    saved = true;
  }
  // The last recorded slot too: quitting in the first second of a new slot must not lose
  // the previous slot's last samples.
  if (lastSavedSlot_ >= 0 && lastSavedSlot_ != s && state_.day[std::size_t(lastSavedSlot_)]) {
    context_.history->save(dayKey_, lastSavedSlot_, *state_.day[std::size_t(lastSavedSlot_)]);
    saved = true;
  }
  if (saved && !ended_) savedToday();
  noteClock();
  // The days the clocks passed since the last fold and prune are finished now: the wall clock
  // as it would read unset, and the sure day, which after a new boot lags it by as long as the
  // computer was off.
  if (!ended_ && (foldDayKey() != foldedBefore_ || sureDayKey() != prunedFrom_)) {
    foldPastDays();
    if (pruneHistory()) refreshHistoryInfo();
  }
}

void DayState::checkClockJump(const std::string& key) {
  if (!context_.history) return;
  // Past the day the clock would show had nobody set it, give or take the hour a clock's own
  // correction may take.
  const bool setAhead = key > dayKey(clockRange().expected + std::chrono::hours(1));
  // A run that jumped stays unsure while its clock goes on forward from there; a step back to
  // the stored days ends it.
  const bool onward = clockJumped_ && !dayKey_.empty() && key > dayKey_;
  clockJumped_ =
      setAhead || onward || jumpsPastHistory(key, context_.history->recordedDays(), settings_.get(Setting::keepDays));
  if (clockJumped_)
    context_.history->markUnsure(key);
  else
    context_.history->markSure(key);
}

void DayState::historyOpened() {
  if (!context_.history || dayKey_.empty()) return;
  // Start-up read an empty history. The day's events and marks were all written since, but the
  // slot being recorded is only in memory: the day's earlier slots join it.
  auto recorded = std::move(state_.day);
  settleClock();
  checkClockJump(dayKey_);
  loadStoredDay(dayKey_);
  for (std::size_t i = 0; i < recorded.size() && i < state_.day.size(); ++i)
    if (recorded[i]) state_.day[i] = std::move(recorded[i]);
  restoreBaseline();
  foldPastDays();
  pruneHistory();
  refreshHistoryInfo();
  noteClock();
}

void DayState::loadDay() {
  const std::string today = dayKey(context_.clock.now());
  settleClock();
  checkClockJump(today);
  loadStoredDay(today);
  restoreBaseline();
  foldPastDays();
  pruneHistory();
  refreshHistoryInfo();
  noteClock();
}

void DayState::saveLastTime() {
  ended_ = true;
  saveDay();
}

bool DayState::pruneHistory() {
  prunedFrom_ = sureDayKey();
  const int keepDays = settings_.get(Setting::keepDays);
  if (keepDays < 1 || !context_.history) return false;
  // Counted from the earlier of the two days: a clock set back prunes less, never more.
  const auto before = pruneBefore(std::min(todayKey(), prunedFrom_), context_.history->recordedDays(), keepDays,
                                  context_.history->unsureDays());
  if (before) context_.history->prune(*before);
  return before.has_value();
}

void DayState::savedToday() {
  // The first save of a day is the earliest the day counts as recorded: then old days may go,
  // and the day is among those that can be browsed.
  if (prunedDay_ == dayKey_) return;
  prunedDay_ = dayKey_;
  pruneHistory();
  refreshHistoryInfo();
}

void DayState::refreshHistoryInfo() {
  if (context_.history) {
    // Days after today were written under a clock set ahead: kept, but not counted or offered.
    auto days = context_.history->recordedDays();
    const std::string today = todayKey();
    std::erase_if(days, [&](const std::string& day) { return day > today; });
    assign(state_.recordedDays, std::move(days), Concern::settings | Concern::day);
    settings_.setHistorySize(context_.history->fileSize());
  }
  if (daysRead_) daysRead_();
}

void DayState::forgetHistory() {
  state_.day.assign(kSlotsPerDay, std::nullopt);
  state_.flaggedEvents.clear();
  state_.marks.clear();
  lastSavedSlot_ = -1;
  mark();
}

std::string DayState::todayKey() const { return dayKey_.empty() ? dayKey(context_.clock.now()) : dayKey_; }

std::string DayState::sureDayKey() const { return dayKey(clockRange().earliest); }

std::string DayState::foldDayKey() const { return dayKey(clockRange().expected); }

void DayState::settleClock() {
  if (!context_.history) return;
  startRange_ = startRange(context_.launchDate, context_.clock.bootId(), context_.launchBoot,
                           context_.history->lastNote(), context_.history->recordedDays(),
                           context_.history->unsureDays());
}

ClockRange DayState::clockRange() const { return rangeAt(context_.clock.sinceBoot()); }

ClockRange DayState::rangeAt(Seconds sinceBoot) const {
  if (!startRange_) return {context_.clock.now(), context_.clock.now()};
  const auto moved = std::chrono::duration_cast<Date::duration>(sinceBoot - context_.launchBoot);
  return {startRange_->earliest + moved, startRange_->expected + moved};
}

void DayState::noteClock() {
  if (!context_.history || !startRange_) return;
  const Seconds sinceBoot = context_.clock.sinceBoot();
  const ClockRange range = rangeAt(sinceBoot);
  context_.history->note(
      {context_.clock.bootId(), sinceBoot.count(), toSeconds(range.expected), toSeconds(range.earliest)});
}

int DayState::nowSlot() const { return slotOf(context_.clock.now()); }

void DayState::file(const std::vector<Finding>& found, Date now) {
  if (found.empty()) return;
  // Filed under the tick's own day: in the first second after midnight the rollover has not
  // happened yet, and it loads the new day's events (this one too) from the database.
  const std::string key = dayKey(now);
  const int slot = slotOf(now);
  for (const auto& f : found) {
    const DayEvent event{
        .slot = slot, .isMemory = f.facts.isMemory, .title = f.title(), .detail = f.detail(), .facts = f.facts};
    if (key == dayKey_ || !context_.history) state_.flaggedEvents.push_back(event);
    if (context_.history) context_.history->add(event, key);
  }
  mark();
}

}  // namespace qel
