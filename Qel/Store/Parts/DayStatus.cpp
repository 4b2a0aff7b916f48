// What the shown day and the present say: the day's events and the status headline.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Qel/History/HistoryDB.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/StatusChoices.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

std::vector<DayEvent> ShownDayState::events() const {
  return state_.viewDay ? eventsOf(state_.pastDay, state_.pastFlagged) : todayEvents();
}

std::vector<DayEvent> ShownDayState::todayEvents() const { return eventsOf(day_.day(), day_.flaggedEvents()); }

std::vector<DayEvent> ShownDayState::eventsOf(const std::vector<std::optional<DayBucket>>& day,
                                              const std::vector<DayEvent>& flagged) const {
  std::vector<DayEvent> out;
  for (std::size_t s = 0; s < day.size(); ++s) {
    const auto& b = day[s];
    if (!b || b->count < 30) continue;  // five minutes of samples at least
    if (b->cpu >= 0.6) {
      std::string detail = L("CPU averaged %@ over these 10 minutes and peaked at %@.",
                             {wholeNumber(b->cpu * 100) + "%", wholeNumber(b->peak * 100) + "%"});
      if (!b->top.empty())
        detail += L(" The top process at the time was %@ (%@%).", {b->top, wholeNumber(b->topCPU)});
      out.push_back({.slot = int(s), .isMemory = false, .title = L("CPU busy"), .detail = std::move(detail)});
    } else if (b->pressure >= 60.0) {
      out.push_back({.slot = int(s),
                     .isMemory = true,
                     .title = L("Memory is tight"),
                     .detail = L("Memory pressure averaged %@% over these 10 minutes, with %@ in use.",
                                 {wholeNumber(b->pressure), wholeNumber(b->mem * 100) + "%"})});
    }
  }
  for (const auto& e : flagged) {
    if (std::any_of(out.begin(), out.end(), [&](const DayEvent& o) { return o.slot == e.slot; })) continue;
    DayEvent shown = e;
    // A finding is worded in the language on screen; one stored without its figures keeps its words.
    if (e.facts) {
      shown.title = findingTitle(*e.facts);
      shown.detail = findingDetail(*e.facts);
    }
    out.push_back(std::move(shown));
  }
  return out;
}

std::optional<DayEvent> ShownDayState::selectedEvent() const {
  if (state_.ringMode != RingMode::day || !state_.selectedSlot) return std::nullopt;
  // A click a slot off an event's dot still reads it; a dot's own slot reads its own event,
  // though a busy stretch has one in the slot before it too.
  const int s = *state_.selectedSlot;
  const auto all = events();
  const auto own = std::find_if(all.begin(), all.end(), [s](const DayEvent& e) { return e.slot == s; });
  if (own != all.end()) return *own;
  const auto near = std::find_if(all.begin(), all.end(), [s](const DayEvent& e) { return std::abs(e.slot - s) <= 1; });
  return near != all.end() ? std::optional(*near) : std::nullopt;
}

namespace {

enum class Headline { cpuHigh, hot, memoryTight, busy, busierThanUsual, calmWithEvents, calm };

// `name` and `pc` are the busiest process's name and share of a core; `relief`, how the system
// makes room in memory; `pastDay`, whether the day on show has ended, so the calm lines speak of
// it rather than of today.
StatusLine headline(Headline which, const std::string& name, const std::string& pc, double ratio,
                    std::size_t eventCount, MemoryRelief relief, bool pastDay) {
  switch (which) {
    case Headline::cpuHigh:
      return {Level::high, L("CPU is very busy"), L("%@ is using %@%. The fans may spin up.", {name, pc})};
    case Headline::hot:
      return {Level::high, L("Computer is running hot"),
              L("The system is already slowing down to cool off. Stop the most power-hungry app first.")};
    case Headline::memoryTight:
      return {Level::notable, L("Memory is getting tight"),
              relief == MemoryRelief::compression
                  ? L("The system is compressing memory. Quitting apps you aren't using will help.")
              : relief == MemoryRelief::swap ? L("The system is using swap. Quitting apps you aren't using will help.")
                                             : L("Most of the memory is in use. Quitting apps you aren't using will help.")};
    case Headline::busy: return {Level::notable, L("A bit busy"), L("Mostly %@, at %@% CPU", {name, pc})};
    case Headline::busierThanUsual:
      return {Level::notable, L("Busier than usual"),
              L("CPU usage over these 10 minutes is %@× the usual for this time of day, mostly from %@.",
                {fixed(ratio, 1), name})};
    case Headline::calmWithEvents:
      return {Level::calm, L("All calm"),
              pastDay ? Ln("Qel noticed %n things that day. Click a dot outside the ring to see what happened.",
                           eventCount)
                      : Ln("Qel noticed %n things today. Click a dot outside the ring to see what happened.",
                           eventCount)};
    case Headline::calm: break;
  }
  return {Level::calm, L("All calm"),
          pastDay ? L("Drag the ring on the left to look back at the load at any time of that day.")
                  : L("Drag the ring on the left to look back at the load at any time today.")};
}

std::pair<std::string, std::string> busiest(const ProcessState& processes) {
  const auto top = processes.topProc();
  return {top ? top->name : L("a process"), top ? wholeNumber(top->cpu) : "0"};
}

}  // namespace

std::optional<double> ShownDayState::busierThanUsual() const {
  if (state_.viewDay) return std::nullopt;
  return day_.busierThanUsual();
}

StatusLine ShownDayState::status() const {
  const double c = live_.cpu().total;
  const auto top = busiest(processes_);
  auto line = [&](Headline which, double ratio = 0, std::size_t events = 0) {
    return headline(which, top.first, top.second, ratio, events, live_.mem().relief(), state_.viewDay.has_value());
  };
  if (c >= 0.85) return line(Headline::cpuHigh);
  if (live_.thermal() == ThermalState::serious || live_.thermal() == ThermalState::critical)
    return line(Headline::hot);
  if (live_.mem().pressure >= 60.0) return line(Headline::memoryTight);
  if (c >= 0.6) return line(Headline::busy);
  if (const auto r = busierThanUsual()) return line(Headline::busierThanUsual, *r);
  if (const auto n = events().size(); n > 0) return line(Headline::calmWithEvents, 0, n);
  return line(Headline::calm);
}

std::vector<StatusLine> statusChoices(const ShownDayState& day, const ProcessState& processes) {
  const auto [name, pc] = busiest(processes);
  const std::size_t count = std::max<std::size_t>(day.events().size(), 99);
  const double ratio = day.busierThanUsual().value_or(99.9);
  std::vector<StatusLine> all;
  for (const Headline h : {Headline::cpuHigh, Headline::hot, Headline::memoryTight, Headline::busy,
                           Headline::busierThanUsual, Headline::calmWithEvents, Headline::calm})
    all.push_back(headline(h, name, pc, ratio, count, MemoryRelief::compression, false));
  // Tight memory reads as the system makes room: every way it may.
  for (const MemoryRelief relief : {MemoryRelief::swap, MemoryRelief::none})
    all.push_back(headline(Headline::memoryTight, name, pc, ratio, count, relief, false));
  // A past day on show has calm lines of its own.
  for (const Headline h : {Headline::calmWithEvents, Headline::calm})
    all.push_back(headline(h, name, pc, ratio, count, MemoryRelief::compression, true));
  return all;
}

}  // namespace qel
