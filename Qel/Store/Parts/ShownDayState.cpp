// Looking back: the past day on show, stepping between recorded days, the selected slot, its marks
// and the moment under the ring's centre.
#include "Qel/Store/Parts/ShownDayState.hpp"

#include <algorithm>
#include <cstdio>

#include "Qel/Store/LiveSeries.hpp"
#include "Qel/History/HistoryDB.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Text/LocalizedDate.hpp"

namespace qel {
namespace {

// Today's key last: the days the user can step through, oldest first.
std::vector<std::string> browsable(const std::vector<std::string>& recorded, const std::string& today) {
  std::vector<std::string> days;
  for (const auto& d : recorded)
    if (d != today) days.push_back(d);
  std::sort(days.begin(), days.end());
  days.push_back(today);
  return days;
}

std::optional<std::size_t> stepTarget(const std::vector<std::string>& days, const std::string& from, int delta) {
  const auto it = std::find(days.begin(), days.end(), from);
  if (it == days.end()) return std::nullopt;
  const long j = long(it - days.begin()) + delta;
  if (j < 0 || j >= long(days.size())) return std::nullopt;
  return std::size_t(j);
}

std::optional<DayBucket> slotAt(const std::vector<std::optional<DayBucket>>& day, int slot) {
  if (slot < 0 || std::size_t(slot) >= day.size()) return std::nullopt;
  return day[std::size_t(slot)];
}

// A local date in the middle of a day: never in a daylight-saving gap, always on that day.
std::optional<Date> middayOf(std::string_view key) {
  const auto start = dayStart(key);
  if (!start) return std::nullopt;
  return *start + std::chrono::hours(12);
}

}  // namespace

ShownDayState::ShownDayState(StoreContext& context, const LiveState& live, const ProcessState& processes,
                             const DayState& day)
    : StorePart(context), live_(live), processes_(processes), day_(day) {}

const std::vector<std::optional<DayBucket>>& ShownDayState::buckets() const {
  return state_.viewDay ? state_.pastDay : day_.day();
}

const std::vector<DayMark>& ShownDayState::marks() const { return state_.viewDay ? state_.pastMarks : day_.marks(); }

std::string ShownDayState::key() const { return state_.viewDay.value_or(day_.todayKey()); }

Date ShownDayState::start() const {
  if (state_.viewDay)
    if (auto start = dayStart(*state_.viewDay)) return *start;
  return startOfDay(context_.clock.now());
}

std::vector<std::string> ShownDayState::topApps(int limit) const {
  std::vector<std::string> names;
  if (!context_.history) return names;
  for (const auto& app : context_.history->topApps(key(), limit)) {
    const auto entry = processes_.appEntry(app.key);
    names.push_back(entry && !entry->name.empty() ? entry->name : app.name);
  }
  return names;
}

void ShownDayState::showDay(std::optional<std::string> key) {
  state_.selectedSlot.reset();
  if (key && *key != day_.recordingKey()) {
    state_.pastDay = context_.history ? context_.history->loadDay(*key) : std::vector<std::optional<DayBucket>>{};
    state_.pastDay.resize(kSlotsPerDay);
    state_.pastFlagged = context_.history ? context_.history->loadEvents(*key) : std::vector<DayEvent>{};
    state_.pastMarks = context_.history ? context_.history->loadMarks(*key) : std::vector<DayMark>{};
    state_.viewDay = std::move(key);
    state_.ringMode = RingMode::day;
  } else {
    state_.viewDay.reset();
  }
  mark();
}

void ShownDayState::stepDay(int delta) {
  const std::string& today = day_.recordingKey();
  const auto days = browsable(day_.recordedDays(), today);
  const auto j = stepTarget(days, state_.viewDay.value_or(today), delta);
  if (!j) return;
  if (days[*j] == today)
    showDay(std::nullopt);
  else
    showDay(days[*j]);
}

bool ShownDayState::canStepDay(int delta) const {
  const std::string& today = day_.recordingKey();
  return stepTarget(browsable(day_.recordedDays(), today), state_.viewDay.value_or(today), delta).has_value();
}

std::string ShownDayState::dayTitle(const std::optional<std::string>& key) const {
  if (!key || *key == day_.recordingKey()) return L("Today");
  const auto date = middayOf(*key);
  if (!date) return L("Today");
  if (addDays(day_.todayKey(), -1) == *key) return L("Yesterday");
  return localizedDate(*date, "MMMdEEE", Loc::code());
}

std::vector<std::string> ShownDayState::dayTitleForms() {
  // Days 22 to 28 fall on every weekday once, each with the two digits a day's number may take.
  std::vector<Date> dates;
  char key[16];
  for (int month = 1; month <= 12; ++month)
    for (int day = 22; day <= 28; ++day) {
      std::snprintf(key, sizeof key, "2026-%02d-%02d", month, day);
      if (const auto date = middayOf(key)) dates.push_back(*date);
    }
  std::vector<std::string> forms = localizedDates(dates, "MMMdEEE", Loc::code());
  forms.push_back(L("Today"));
  forms.push_back(L("Yesterday"));
  return forms;
}

std::string ShownDayState::slotLabel(int slot) const { return slotLabelOn(state_.viewDay, slot); }

std::string ShownDayState::slotLabelOn(const std::optional<std::string>& key, int slot) const {
  char time[32];
  // Slots count wall-clock time: slot 87 is 14:30 on every day, with or without a clock change.
  std::snprintf(time, sizeof time, " %02d:%02d", slot / 6, slot % 6 * 10);
  return dayTitle(key) + time;
}

std::string ShownDayState::shortDay(const std::string& key) const {
  const auto date = middayOf(key);
  return date ? localizedDate(*date, "MMMd", Loc::code()) : key;
}

int ShownDayState::maxSlot() const {
  if (state_.ringMode == RingMode::live) return int(kHistoryLength) - 1;
  return state_.viewDay ? kSlotsPerDay - 1 : day_.nowSlot();
}

void ShownDayState::select(int slot) {
  const int top = maxSlot();
  const int s = std::clamp(slot, 0, top);
  assign(state_.selectedSlot, !state_.viewDay && s == top ? std::nullopt : std::optional(s));
}

Moment ShownDayState::moment() const {
  auto ofSlot = [&](const std::vector<std::optional<DayBucket>>& day, int s) {
    const auto b = slotAt(day, s);
    return Moment{.label = slotLabel(s),
                  .cpu = b ? std::optional(b->cpu) : std::nullopt,
                  .mem = b ? std::optional(b->mem) : std::nullopt,
                  .isNow = false};
  };
  if (state_.ringMode == RingMode::day && state_.viewDay) {
    if (state_.selectedSlot) return ofSlot(state_.pastDay, *state_.selectedSlot);
    double cpu = 0, mem = 0;
    int n = 0;
    for (const auto& b : state_.pastDay) {
      if (!b) continue;
      cpu += b->cpu;
      mem += b->mem;
      ++n;
    }
    if (n == 0) return {.label = dayTitle(state_.viewDay), .cpu = {}, .mem = {}, .isNow = false};
    return {.label = L("%@, daily average", {dayTitle(state_.viewDay)}), .cpu = cpu / n, .mem = mem / n, .isNow = false};
  }
  if (!state_.selectedSlot || *state_.selectedSlot >= maxSlot())
    return {.label = L("Now"), .cpu = live_.cpu().total, .mem = live_.mem().usedFraction(), .isNow = true};
  const int s = *state_.selectedSlot;
  if (state_.ringMode == RingMode::live) {
    const bool known = s >= 0 && std::size_t(s) < live_.cpuHist().size() && std::size_t(s) < live_.memHist().size();
    return {.label = L("%@ s ago", {std::to_string(int(kHistoryLength) - 1 - s)}),
            .cpu = known ? std::optional(live_.cpuHist()[std::size_t(s)]) : std::nullopt,
            .mem = known ? std::optional(live_.memHist()[std::size_t(s)]) : std::nullopt,
            .isNow = false};
  }
  return ofSlot(day_.day(), s);
}

std::vector<DayMark> ShownDayState::selectedMarks() const {
  if (state_.ringMode != RingMode::day || !state_.selectedSlot) return {};
  std::vector<DayMark> out;
  for (const auto& m : marks())
    if (m.slot == *state_.selectedSlot) out.push_back(m);
  return out;
}

std::optional<DayMark> ShownDayState::markBefore(const DayEvent& event) const {
  std::optional<DayMark> best;
  for (const auto& m : marks())
    if (m.slot >= event.slot - 3 && m.slot <= event.slot && (!best || m.date > best->date)) best = m;
  return best;
}

void ShownDayState::letGoOfGoneDay() {
  const auto& days = day_.recordedDays();
  if (state_.viewDay && std::find(days.begin(), days.end(), *state_.viewDay) == days.end()) {
    assign(state_.selectedSlot, std::optional<int>());
    assign(state_.viewDay, std::optional<std::string>());
  }
}

void ShownDayState::forgetHistory() {
  state_.pastMarks.clear();
  state_.selectedSlot.reset();
  state_.viewDay.reset();
  mark();
}

}  // namespace qel
