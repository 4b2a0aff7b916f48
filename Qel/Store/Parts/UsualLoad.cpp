// The usual load per ten-minute slot: kept in the history, learnt from each finished day, and
// what the program says with it.
#include <algorithm>

#include "Qel/History/HistoryDB.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

void DayState::restoreBaseline() {
  if (context_.history) insights_.setBaseline(context_.history->loadBaseline());
}

void DayState::foldPastDays() {
  if (!context_.history || dayKey_.empty()) return;
  // Up to the fold day, whatever the clock was set to in this boot: a day the clock jumped back
  // into was folded when it ended, and the day the clock jumped ahead from is still going on.
  foldedBefore_ = foldDayKey();
  auto days = context_.history->daysNotFolded(foldedBefore_);
  // A day filed under a clock that had jumped ahead is not learnt from, and doesn't move the
  // folded mark past the days a right clock will file later. Nor is the day being recorded, nor
  // one after it, while the wall clock reads behind the boot's: they wait until it shows them
  // ended too.
  const auto unsure = context_.history->unsureDays();
  std::erase_if(days, [&](const std::string& d) {
    return d >= dayKey_ || std::binary_search(unsure.begin(), unsure.end(), d);
  });
  if (days.empty()) return;
  auto baseline = insights_.insight().baseline();
  for (const auto& d : days) {
    const auto slots = context_.history->loadDay(d);
    if (slots.empty() || slots.size() != baseline.size()) continue;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const auto& b = slots[i];
      if (!b || b->count < 30) continue;
      // A plain mean over the first fourteen days, then each day moves it by a fourteenth.
      // A stored count out of range (a damaged file) starts afresh below 0 and counts as 14 above.
      BaselineSlot& u = baseline[i];
      const int w = std::clamp(u.days, 0, 13);
      u.cpu = (b->cpu + u.cpu * w) / (w + 1);
      u.days = w + 1;
    }
  }
  insights_.setBaseline(baseline);
  context_.history->save(std::move(baseline), days.back());
}

std::string DayState::baselineNote() const {
  const int d = insights_.insight().baselineDays();
  if (d >= 3)
    return Ln("The thin line is the usual CPU load at this time of day (from the last %n days)", d);
  return Ln("After %n more days of history, the ring will show a reference line for your usual load", 3 - d);
}

std::optional<double> DayState::busierThanUsual() const {
  const int s = nowSlot();
  if (std::size_t(s) >= insights_.insight().baseline().size() || std::size_t(s) >= state_.day.size()) return std::nullopt;
  const BaselineSlot& usual = insights_.insight().baseline()[std::size_t(s)];
  if (usual.days < 3 || usual.cpu < 0.02) return std::nullopt;
  const auto& now = state_.day[std::size_t(s)];
  if (!now || now->count < 60 || now->cpu < 0.25) return std::nullopt;
  const double ratio = now->cpu / usual.cpu;
  return ratio >= 2.0 ? std::optional(ratio) : std::nullopt;
}

}  // namespace qel
