// The menu panel's quiet mode and keep awake, the short texts beside their switches and
// what quiet mode does each tick.
#include <unistd.h>

#include "Qel/Platform/Bus/DBus.hpp"
#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Desktop/SessionProcesses.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/TamingState.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

constexpr double kQuietThreshold = 20.0;  // percent of one core
constexpr auto kAwakeFor = std::chrono::seconds(7200);

}  // namespace

void TamingState::toggleQuiet() {
  assign(state_.quietOn, !state_.quietOn);
  if (!state_.quietOn) {
    const auto failed = restoreThrottled();
    if (failed.empty()) {
      navigation_.show(L("Background priority restored"));
    } else {
      std::vector<std::string> names;
      for (const auto pid : failed) names.push_back(processes_.nameOf(pid));
      navigation_.show(L("Couldn't restore the priority of %@", {commaJoined(names)}));
    }
    return;
  }
  // Lowered processes get their priority back when the program ends (shutdown).
  if (!frontKnown()) {
    frontUnknownTold_ = false;
    explainUnknownFront();
    return;
  }
  navigation_.show(L("Background work is now throttled"));
}

std::vector<std::int32_t> TamingState::restoreThrottled() {
  std::vector<std::int32_t> failed;
  for (const auto pid : state_.throttled) {
    // A slowed app keeps its background priority: taming still holds it.
    if (auto t = state_.tamed.find(pid); t != state_.tamed.end() && t->second.mode == TameMode::slow) continue;
    if (priority_.restore(pid) == RestoreOutcome::failed) failed.push_back(pid);
  }
  assign(state_.throttled, {});
  return failed;
}

void TamingState::toggleAwake() {
  if (state_.awakeUntil) {
    awakeLock_.release();
    assign(state_.awakeUntil, std::optional<Date>());
    navigation_.show(L("Normal sleep restored"));
    return;
  }
  auto bus = openBus(BusKind::system);
  InhibitLock lock = inhibit(bus.get(), "idle:sleep", "Qel", L("Qel Keep Awake"), "block");
  if (!lock.held()) {
    navigation_.show(lock.unanswered() ? L("Couldn't prevent sleep. This system has no login manager (logind) to ask.")
                                       : L("Couldn't prevent sleep. The system refused the request."));
    return;
  }
  awakeLock_ = std::move(lock);
  assign(state_.awakeUntil, std::optional<Date>(context_.clock.now() + kAwakeFor));
  navigation_.show(L("Won't sleep when idle for the next 2 hours"));
}

std::string TamingState::awakeNote() const {
  if (state_.awakeUntil) return L("Until %@", {clockFormatter().string(*state_.awakeUntil)});
  return L("No idle sleep for 2 h");
}

std::string TamingState::quietNote() const {
  if (!state_.quietOn) return L("Throttle heavy work");
  if (!state_.throttled.empty()) return Ln("%n throttled", state_.throttled.size());
  return L("On");
}

void TamingState::maintain(const std::vector<ProcInfo>& procs) {
  maintainMenuFeatures(procs);
  maintainTaming(procs);
}

void TamingState::maintainMenuFeatures(const std::vector<ProcInfo>& procs) {
  const Date now = context_.clock.now();
  if (state_.awakeUntil && now >= *state_.awakeUntil) {
    awakeLock_.release();
    assign(state_.awakeUntil, std::optional<Date>());
  }
  if (!state_.quietOn) return;

  std::set<std::int32_t> kept, released;
  for (const auto& p : procs) {
    if (!state_.throttled.count(p.pid)) continue;
    // Known as the system's only now: its priority goes back.
    if (p.isSystem)
      released.insert(p.pid);
    else
      kept.insert(p.pid);
  }
  for (const auto pid : state_.throttled) {
    if (kept.count(pid) || state_.tamed.count(pid)) continue;
    if (released.count(pid))
      priority_.restore(pid);
    else
      priority_.forget(pid);
  }
  assign(state_.throttled, std::move(kept));

  // Without knowing the app in front, the user's own app could be lowered.
  const auto front = knownFrontOrExplain();
  if (!front) return;
  const std::int32_t self = ::getpid();
  for (const auto& p : procs) {
    if (p.cpu < kQuietThreshold || p.pid == self || front->is(p.pid) || state_.throttled.count(p.pid)) continue;
    // An application the user sees (a desktop entry's program) is not background work.
    if (isAppKey(p.appKey)) continue;
    if (p.provisional || p.isSystem || isSessionProcess(p.path, p.name)) continue;
    if (priority_.lower({p.pid, p.startTime})) {
      state_.throttled.insert(p.pid);
      mark();
    }
  }
}

std::optional<FrontApp> TamingState::knownFrontOrExplain() {
  const FrontApp front = context_.desktop ? context_.desktop->frontApp() : FrontApp{};
  if (front.known()) {
    frontUnknownTold_ = false;
    return front;
  }
  explainUnknownFront();
  return std::nullopt;
}

bool TamingState::frontKnown() const { return context_.desktop && context_.desktop->frontApp().known(); }

void TamingState::explainUnknownFront() {
  if (frontUnknownTold_) return;
  frontUnknownTold_ = true;
  navigation_.show(L("Quiet mode and taming are idle: this desktop doesn't tell which app is in front."));
}

}  // namespace qel
