// Stretches: spans of time the user marks by hand, recorded tick by tick, kept in the history,
// renamed, deleted and laid onto the day ring.
#include <algorithm>
#include <cstdio>

#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/History/HistoryDB.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"
#include "Qel/Store/Parts/StretchState.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

StretchState::StretchState(StoreContext& context, const LiveState& live, const ProcessState& processes,
                           const InsightState& insights, const SettingsState& settings, const ShownDayState& day,
                           NavigationState& navigation)
    : StorePart(context),
      live_(live),
      processes_(processes),
      insights_(insights),
      settings_(settings),
      day_(day),
      navigation_(navigation) {}

void StretchState::startStretch() {
  if (state_.recording) return;
  state_.recording = StretchRecorder{.start = context_.clock.now()};
  mark();
  navigation_.show(L("Marking started. Click End when you're done."));
}

void StretchState::record() {
  if (!state_.recording) return;
  StretchRecorder r = *state_.recording;
  r.record(live_.cpu().total, live_.power() ? *live_.power() : live_.procWatts());
  for (const auto& p : processes_.procs())
    if (p.cpu >= 0.5) r.addApp(processes_.appName(p), p.cpu);
  state_.recording = std::move(r);
  mark();
}

void StretchState::stopStretch() {
  if (!state_.recording) return;
  const StretchRecorder r = std::move(*state_.recording);
  state_.recording.reset();
  const Date now = context_.clock.now();
  Stretch s = r.finish(now);
  s.name = L("Marked at %@", {clockFormatter().string(r.start)});
  // Compared with the usual load of the slot it began in, when that began today.
  if (dayKey(r.start) == dayKey(now)) {
    const auto& baseline = insights_.insight().baseline();
    const auto slot = std::size_t(slotOf(r.start));
    if (slot < baseline.size() && baseline[slot].days >= 3 && baseline[slot].cpu >= 0.02)
      s.ratio = s.average / baseline[slot].cpu;
  }
  state_.stretches.push_back(s);
  if (context_.history) context_.history->save(s);
  mark();
  navigation_.setStretchReport(std::move(s));
}

void StretchState::load() {
  if (!context_.history) return;
  const int keepDays = settings_.get(Setting::keepDays);
  const auto back = keepDays >= 1 ? std::chrono::hours(24) * keepDays : std::chrono::hours(24) * 3650;
  assign(state_.stretches, context_.history->loadStretches(context_.clock.now() - back));
}

std::string StretchState::recordingText() const {
  const int s = state_.recording ? state_.recording->seconds : 0;
  char buf[32];
  if (s >= 3600) std::snprintf(buf, sizeof buf, "%d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
  else std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

void StretchState::rename(const Stretch& stretch, const std::string& name) {
  const auto first = name.find_first_not_of(" \t\n\r\v\f");
  if (first == std::string::npos) return;
  const std::string trimmed = name.substr(first, name.find_last_not_of(" \t\n\r\v\f") - first + 1);
  auto it = std::find_if(state_.stretches.begin(), state_.stretches.end(), [&](const Stretch& s) { return s.start == stretch.start; });
  // Against the stored name, not the caller's copy: that may be older than an earlier rename.
  if (it == state_.stretches.end() || it->name == trimmed) return;
  it->name = trimmed;
  if (context_.history) context_.history->save(*it);
  mark();
}

void StretchState::deleteStretch(const Stretch& stretch) {
  std::erase_if(state_.stretches, [&](const Stretch& s) { return s.start == stretch.start; });
  if (context_.history) context_.history->deleteStretch(stretch.start);
  mark();
  navigation_.setStretchReport(std::nullopt);
  navigation_.show(L("Mark deleted"));
}

std::vector<Stretch> StretchState::otherStretches(const Stretch& sameDayAs) const {
  const std::string day = dayKey(sameDayAs.start);
  std::vector<Stretch> out;
  for (const auto& s : state_.stretches)
    if (s.start != sameDayAs.start && dayKey(s.start) == day) out.push_back(s);
  std::stable_sort(out.begin(), out.end(), [](const Stretch& a, const Stretch& b) { return a.start > b.start; });
  return out;
}

std::vector<StretchSpan> StretchState::spans() const { return spansOnDay<StretchSpan>(state_.stretches, day_.start()); }

std::optional<Stretch> StretchState::selectedStretch() const {
  if (day_.ringMode() != RingMode::day || !day_.selectedSlot()) return std::nullopt;
  const auto shown = spans();
  if (const auto* span = spanAt(shown, *day_.selectedSlot())) return span->stretch;
  return std::nullopt;
}

void StretchState::forgetHistory() {
  state_.stretches.clear();
  state_.recording.reset();
  mark();
}

}  // namespace qel
