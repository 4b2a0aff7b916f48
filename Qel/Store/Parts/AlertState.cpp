// The alert rules: loading and saving them, and checking them once a tick; the hour's pause.
#include "Qel/Store/Parts/AlertState.hpp"

#include <algorithm>
#include <cmath>

#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/Platform/Files/Defaults.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

constexpr const char* kRulesKey = "qel.rules";
constexpr auto kRepeatGuard = std::chrono::seconds(600);
constexpr auto kMuteFor = std::chrono::seconds(3600);

// Rounded to the nearest whole number, halves away from zero.
std::string whole(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.0e18) return "—";
  return std::to_string(std::llround(v));
}

}  // namespace

AlertState::AlertState(StoreContext& context, const LiveState& live, const ProcessState& processes,
                       NavigationState& navigation)
    : StorePart(context), live_(live), processes_(processes), navigation_(navigation) {}

void AlertState::start() { loadRules(); }

void AlertState::loadRules() {
  const auto stored = context_.defaults.value(kRulesKey);
  if (!stored) return;
  const auto decoded = Rules::decode(*stored);
  // Unreadable data stays stored until the rules are next changed.
  if (!decoded) return;
  assign(state_.rules, Rules::merged(*decoded));
  saveRules();
}

void AlertState::saveRules() { context_.defaults.set(kRulesKey, Rules::encode(state_.rules)); }

void AlertState::setRules(std::vector<AlertRule> rules) {
  assign(state_.rules, std::move(rules));
  saveRules();
}

int AlertState::enabledRuleCount() const {
  int n = 0;
  for (const auto& r : state_.rules) n += r.on ? 1 : 0;
  return n;
}

std::optional<std::string> AlertState::firedText(const std::string& id) const {
  const auto it = state_.lastFired.find(id);
  // Firing times live for the whole run, which may span days: only today's count as today.
  if (it == state_.lastFired.end() || dayKey(it->second) != dayKey(context_.clock.now())) return std::nullopt;
  return L("Alerted once today at %@", {clockFormatter().string(it->second)});
}

void AlertState::checkRules() {
  const Date now = context_.clock.now();
  const LiveReadings& live = live_.readings();
  const std::optional<ProcInfo> top = processes_.topProc();
  for (const auto& rule : state_.rules) {
    if (!rule.on) continue;
    bool hit = false;
    struct {
      std::string key;
      std::vector<std::string> args;
    } body;
    if (rule.id == "cpu") {
      hit = live.cpu.total * 100.0 >= rule.threshold;
      const std::string who = top ? top->name : L("an unknown process");
      body = {Lkey("CPU usage is %@. The top process is %@."), {fmtPercent(live.cpu.total), who}};
    } else if (rule.id == "memp") {
      hit = live.mem.pressure >= rule.threshold;
      body = {Lkey("Memory pressure is %@%. Quitting apps you aren't using makes switching smoother."),
              {whole(live.mem.pressure)}};
    } else if (rule.id == "disk") {
      hit = live.diskTotal != 0 && double(live.diskFree) / 1073741824.0 < rule.threshold;
      body = {Lkey("Only %@ left on the system disk."), {fmtBytes(live.diskFree)}};
    } else if (rule.id == "thermal") {
      hit = live.thermal == ThermalState::serious || live.thermal == ThermalState::critical;
      body = {Lkey("The system is slowing down to cool off. Stop the most power-hungry app, or give the computer "
                   "some airflow."),
              {}};
    } else if (rule.id == "bat") {
      hit = live.battery.present && !live.battery.onAC && live.battery.percent < rule.threshold;
      body = {Lkey("Battery at %@%. Remember to plug in."), {std::to_string(live.battery.percent)}};
    } else if (rule.id == "pcpu") {
      hit = top && top->cpu >= rule.threshold;
      if (top) body = {Lkey("%@ is using %@% CPU."), {top->name, whole(top->cpu)}};
    }

    if (!hit) {
      ruleCounters_[rule.id] = 0;
      continue;
    }
    // Kept growing while the condition holds, so one firing does not start the sustain again.
    auto& count = ruleCounters_[rule.id];
    if (count < INT64_MAX) ++count;
    if (count < std::max<std::int64_t>(rule.sustain, 1)) continue;
    if (auto last = state_.lastFired.find(rule.id); last != state_.lastFired.end() && now - last->second < kRepeatGuard) continue;
    state_.lastFired[rule.id] = now;
    mark();

    const auto meta = Rules::meta().find(rule.id);
    const std::string title = meta != Rules::meta().end() ? L(meta->second.title) : L("Qel alert");
    if (isMuted()) continue;
    navigation_.show(title);
    context_.notify(title, L(body.key, body.args));
  }
}

void AlertState::toggleMute() {
  if (isMuted()) {
    setMutedUntil(std::nullopt);
    navigation_.show(L("Alerts resumed"));
  } else {
    navigation_.show(L("Alerts paused for 1 hour"));
    setMutedUntil(context_.clock.now() + kMuteFor);
  }
}

bool AlertState::isMuted() const { return state_.mutedUntil && *state_.mutedUntil > context_.clock.now(); }

void AlertState::endMuteWhenDue() {
  if (state_.mutedUntil && context_.clock.now() >= *state_.mutedUntil) setMutedUntil(std::nullopt);
}

std::string AlertState::muteNote() const {
  if (isMuted()) return L("Resumes at %@", {clockFormatter().string(*state_.mutedUntil)});
  return Ln("%n on", enabledRuleCount());
}

}  // namespace qel
