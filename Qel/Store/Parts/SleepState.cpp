// The sleep history: stored sleeps, the system's log read after each wake, what is
// remembered just before a sleep, and what the views derive from the list.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "Qel/Platform/Bus/SleepWatch.hpp"
#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/History/HistoryDB.hpp"
#include "Qel/Platform/Files/Defaults.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"
#include "Qel/Store/Parts/SleepState.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

constexpr auto kRefreshAfterWake = 12s;
constexpr double kHolderReach = 300.0;      // seconds between a remembered start and a sleep's
constexpr double kLogEndReach = 180.0;      // seconds between a logged end and the wake
constexpr std::size_t kHolderEntries = 30;

long long wholeMinutes(const SleepSession& s) {
  return std::chrono::duration_cast<std::chrono::minutes>(s.end - s.start).count();
}

// "qel.sleepHolders": remembered start (decimal seconds) → names. Another shape reads as empty.
std::map<std::string, std::vector<std::string>> readHolders(const Defaults& defaults) {
  std::map<std::string, std::vector<std::string>> out;
  const auto value = defaults.value("qel.sleepHolders");
  if (!value || !value->is_object()) return {};
  for (auto it = value->begin(); it != value->end(); ++it) {
    if (!it.value().is_array()) return {};
    std::vector<std::string> names;
    for (const auto& n : it.value()) {
      if (!n.is_string()) return {};
      names.push_back(n.get<std::string>());
    }
    out.emplace(it.key(), std::move(names));
  }
  return out;
}

std::optional<double> decimal(const std::string& text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// "qel.sleepStart" as numbers; absent when missing or when any element is not a number.
std::optional<std::vector<double>> readRememberedStart(const Defaults& defaults) {
  const auto value = defaults.value("qel.sleepStart");
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<double> out;
  for (const auto& v : *value) {
    if (!v.is_number()) return std::nullopt;
    out.push_back(v.get<double>());
  }
  return out;
}

bool overlaps(const SleepSession& a, const SleepSession& b) { return a.start < b.end && b.start < a.end; }

// The sleep the log doesn't show, made from what was remembered at will-sleep; absent when it
// isn't wanted: the log has a sleep ending near the wake, the remembered start is stale, or the
// log has this sleep already (a made-up session must never replace the log's own).
std::optional<SleepSession> madeUpSession(const std::vector<SleepSession>& found, Date wokeAt,
                                          const std::vector<double>& remembered, Date rememberedAfter,
                                          std::optional<int> chargeNow) {
  if (remembered.size() != 3) return std::nullopt;
  for (const auto& s : found)
    if (std::fabs(toSeconds(s.end) - toSeconds(wokeAt)) < kLogEndReach) return std::nullopt;
  // Beyond what the clock can hold (the year 2255).
  if (!std::isfinite(remembered[0]) || std::fabs(remembered[0]) > 9e9) return std::nullopt;
  SleepSession made{.start = fromSeconds(remembered[0]), .end = wokeAt, .chargeEnd = chargeNow,
                    .onBattery = remembered[2] > 0};
  if (made.start <= rememberedAfter) return std::nullopt;
  if (remembered[1] >= 0 && remembered[1] <= 100) made.chargeStart = int(remembered[1]);
  if (wholeMinutes(made) < 30) return std::nullopt;
  for (const auto& s : found)
    if (overlaps(s, made)) return std::nullopt;
  return made;
}

}  // namespace

SleepState::SleepState(StoreContext& context, const LiveState& live, const ProcessState& processes,
                       const SettingsState& settings, DayState& day, const ShownDayState& shownDay,
                       std::function<std::optional<std::vector<SleepSession>>()> sleepLog, bool watchSleep)
    : StorePart(context),
      live_(live),
      processes_(processes),
      settings_(settings),
      day_(day),
      shownDay_(shownDay),
      sleepLog_(std::move(sleepLog)),
      watchSleep_(watchSleep) {}

SleepState::~SleepState() = default;

void SleepState::start() {
  reloadSleeps();
  refreshSleepLog(std::nullopt);
  if (!watchSleep_) return;
  sleepWatch_ = SleepWatch::open([this](bool sleeping) { sleepWatchSaysSleeping(sleeping); },
                                 L("Saving the day before sleep"));
  processSleepWatch();
}

int SleepState::sleepWatchFd() const { return sleepWatch_ ? sleepWatch_->fd() : -1; }

void SleepState::processSleepWatch() {
  if (sleepWatch_) sleepWatch_->process();
}

void SleepState::sleepWatchSaysSleeping(bool sleeping) {
  if (!sleeping) {
    noteDidWake();
    return;
  }
  noteWillSleep();
  // The sleep waits for the current slot to reach the database.
  day_.saveDay();
  auto release = [this] {
    if (sleepWatch_) sleepWatch_->release();
  };
  if (context_.history) context_.history->afterWrites([this, release] { context_.onMain(release); });
  else release();
}

void SleepState::noteWillSleep() {
  const double t = toSeconds(context_.clock.now());
  const double charge = live_.battery().present ? double(live_.battery().percent) : -1.0;
  const double onBattery = live_.battery().present && !live_.battery().onAC ? 1.0 : 0.0;
  context_.defaults.set("qel.sleepStart", Json::array({t, charge, onBattery}));

  std::vector<std::string> names;
  for (const auto& holder : live_.wake()) {
    if (holder.displayOnly) continue;
    auto p = processes_.proc(holder.pid);
    std::string name = p ? p->name : holder.name;
    if (!name.empty()) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());

  auto holders = readHolders(context_.defaults);
  holders[std::to_string(static_cast<long long>(std::trunc(t)))] = std::move(names);
  // Keys are whole seconds of the same width for centuries: text order is time order.
  while (holders.size() > kHolderEntries) holders.erase(holders.begin());
  context_.defaults.set("qel.sleepHolders", holders);
}

void SleepState::noteDidWake() {
  const Date now = context_.clock.now();
  // A remembered start from before this run or before the previous wake is another sleep's.
  const Date after = std::max(context_.launchDate, lastWake_.value_or(context_.launchDate));
  lastWake_ = now;
  if (day_.watchingMarks()) day_.addMark("wake", "");
  context_.onMainAfter(kRefreshAfterWake, [this, now, after] { refreshSleepLog(now, after); });
}

void SleepState::reloadSleeps() {
  if (!context_.history) return;
  const Date since = context_.clock.now() - std::chrono::hours(24) * std::max(settings_.get(Setting::keepDays), 30);
  auto list = context_.history->loadSleeps(since);
  std::vector<std::pair<double, std::vector<std::string>>> remembered;
  for (auto& [key, names] : readHolders(context_.defaults))
    if (auto at = decimal(key)) remembered.emplace_back(*at, std::move(names));
  for (auto& session : list) {
    const double s = toSeconds(session.start);
    const std::vector<std::string>* best = nullptr;
    double bestDistance = 0;
    for (const auto& [at, names] : remembered) {
      const double d = std::fabs(at - s);
      if (!best || d < bestDistance) best = &names, bestDistance = d;
    }
    if (best && bestDistance < kHolderReach) session.holders = *best;
  }
  assign(state_.sleeps, std::move(list));
}

void SleepState::refreshSleepLog(std::optional<Date> wokeAt, Date rememberedAfter) {
  if (state_.sleepBusy) return;
  state_.sleepBusy = true;
  const auto remembered = readRememberedStart(context_.defaults);
  const std::optional<int> chargeNow = live_.battery().present ? std::optional(live_.battery().percent) : std::nullopt;
  context_.aside.async([this, wokeAt, rememberedAfter, remembered, chargeNow] {
    std::vector<SleepSession> found;
    if (sleepLog_)
      if (auto logged = sleepLog_()) found = std::move(*logged);
    if (wokeAt && remembered)
      if (auto made = madeUpSession(found, *wokeAt, *remembered, rememberedAfter, chargeNow))
        found.push_back(std::move(*made));
    context_.onMain([this, found = std::move(found)]() mutable {
      state_.sleepBusy = false;
      if (found.empty() || !context_.history) return;
      context_.history->save(std::move(found));
      reloadSleeps();
    });
  });
}

std::optional<SleepSession> SleepState::lastSleep() const {
  for (auto it = state_.sleeps.rbegin(); it != state_.sleeps.rend(); ++it) {
    if (wholeMinutes(*it) < 60) continue;
    if (context_.clock.now() - it->end < std::chrono::hours(16)) return *it;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> SleepState::usualDropPerHour(const SleepSession& excluding) const {
  std::vector<double> rates;
  for (const auto& s : state_.sleeps) {
    if (s.start == excluding.start || wholeMinutes(s) < 60 || !s.onBattery || !s.chargeStart || !s.chargeEnd)
      continue;
    const double drop = std::max(*s.chargeStart - *s.chargeEnd, 0);
    rates.push_back(drop / (double(wholeMinutes(s)) / 60.0));
  }
  if (rates.size() < 3) return std::nullopt;
  double sum = 0;
  for (double r : rates) sum += r;
  return sum / double(rates.size());
}

std::vector<SleepSpan> SleepState::spans() const { return spansOnDay<SleepSpan>(state_.sleeps, shownDay_.start()); }

void SleepState::noteTick() {
  if (auto sleep = lastSleep(); sleep != state_.sleepAtOpen) {
    state_.sleepAtOpen = std::move(sleep);
    mark();
  }
}

std::optional<SleepSession> SleepState::selectedSleep() const {
  if (shownDay_.ringMode() != RingMode::day || !shownDay_.selectedSlot()) return std::nullopt;
  const auto shown = spans();
  if (const auto* span = spanAt(shown, *shownDay_.selectedSlot())) return span->session;
  return std::nullopt;
}

std::optional<SleepWake> SleepState::selectedWake() const {
  const auto sleep = selectedSleep();
  if (!sleep || !shownDay_.selectedSlot() || sleep->wakes.empty()) return std::nullopt;
  const Date dayStart = shownDay_.start();
  const Date dayEnd = dayAfter(dayStart);
  for (const auto& w : sleep->wakes) {
    if (w.date < dayStart || w.date >= dayEnd) continue;
    if (std::abs(slotOf(w.date) - *shownDay_.selectedSlot()) < 2) return w;
  }
  return std::nullopt;
}

std::string SleepState::sleepSummary(const SleepSession& session) const {
  std::string out = L("Slept %@", {fmtDuration(std::max(wholeMinutes(session), 0LL))});
  if (session.onBattery && session.chargeStart && session.chargeEnd)
    out += " · " + L("battery −%@%", {std::to_string(std::max(*session.chargeStart - *session.chargeEnd, 0))});
  out += " · " + L("wakes: %@", {std::to_string(session.wakes.size())});
  return out;
}

}  // namespace qel
