// Taming: apps with a rule are slowed or paused while they are not in front, and let go the
// moment they come to the front, lose their rule, are quit, or the program ends. Paused
// processes are also written down, so a start after a crash resumes the ones still stopped.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Qel/Platform/Desktop/SessionProcesses.hpp"
#include "Qel/Platform/Files/Defaults.hpp"
#include "Qel/Platform/Proc/ProcessSignals.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/TamingState.hpp"
#include "Qel/Store/TamingApps.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

constexpr const char* kPausedKey = "qel.pausedPids";

// A stored [pid, start time] pair; absent for anything else (the older plain pid too: without
// its start time it can't be told from a process that took the pid since).
std::optional<ProcessIdentity> storedIdentity(const nlohmann::json& e) {
  if (!e.is_array() || e.size() != 2 || !e[0].is_number_integer() || !e[1].is_number_integer()) return std::nullopt;
  const auto pid = e[0].get<std::int64_t>();
  if (pid <= 1 || pid > INT32_MAX) return std::nullopt;
  if (e[1].is_number_unsigned()) return ProcessIdentity{std::int32_t(pid), e[1].get<std::uint64_t>()};
  return std::nullopt;
}

// Children start after their parents: the youngest first lets go of a child before its parent.
std::vector<ProcessIdentity> youngestFirst(std::vector<ProcessIdentity> ids) {
  std::stable_sort(ids.begin(), ids.end(),
                   [](const ProcessIdentity& a, const ProcessIdentity& b) { return a.startTime > b.startTime; });
  return ids;
}

// Waits a moment for a stop just sent to land; whether the process is stopped (or gone).
bool awaitStop(const ProcessIdentity& id) {
  for (int i = 0;; ++i) {
    const auto state = processState(id);
    if (!state || *state == 'T' || *state == 't') return true;
    if (i == 20) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

}  // namespace

TamingState::TamingState(StoreContext& context, ProcessState& processes, NavigationState& navigation,
                         std::function<void()> quitProgram)
    : StorePart(context), processes_(processes), navigation_(navigation), quitProgram_(std::move(quitProgram)) {
  readRules();
}

void TamingState::readRules() {
  const auto rules = context_.defaults.value("qel.tameRules");
  if (!rules || !rules->is_object()) return;
  std::map<std::string, std::string> read;
  for (auto it = rules->begin(); it != rules->end(); ++it) {
    if (!it.value().is_string()) return;
    read[it.key()] = it.value().get<std::string>();
  }
  state_.tameRules = std::move(read);
}

void TamingState::start() {
  if (const auto stored = context_.defaults.value(kPausedKey); stored && stored->is_array()) {
    std::vector<ProcessIdentity> paused;
    for (const auto& e : *stored)
      if (const auto id = storedIdentity(e)) paused.push_back(*id);
    // Only a process that is still the one paused, and still stopped, is continued; a child
    // before the process that started it, as on any release.
    for (const auto& id : youngestFirst(std::move(paused)))
      if (processState(id) == 'T') signalProcess(id, SIGCONT);
  }
  context_.defaults.remove(kPausedKey);
  // Termination releases everything through shutdown(); activation is seen by the tick, which
  // compares the front app each second.
}

// One tick's taming: which app each process is part of, the app in front, and what the rules
// could not reach.
struct TamingState::TameTick {
  std::unordered_map<std::int32_t, std::string> apps;
  std::optional<std::string> frontKey;
  std::map<std::string, int> unreached;
  std::set<std::int32_t> stopped;  // paused processes seen stopped on this tick
};

void TamingState::maintainTaming(const std::vector<ProcInfo>& procs) {
  if (state_.tameRules.empty() && state_.tamed.empty() && state_.keptSlow.empty()) {
    assign(state_.unreached, {});
    return;
  }
  forgetEndedTamed(procs);
  if (state_.tameRules.empty() && state_.tamed.empty()) {
    assign(state_.unreached, {});
    return;
  }

  // Without knowing the app in front, the app the user is in could be stopped: let all go.
  const auto front = knownFrontOrExplain();
  if (!front) {
    releaseAllTamed();
    assign(state_.unreached, {});
    return;
  }
  TameTick tick{.apps = tamingApps(procs, std::int32_t(::getpid()))};
  // A window of a program the app started (a terminal's editor, say) puts the app in front.
  if (const auto pid = front->processId()) {
    if (const auto app = tick.apps.find(*pid); app != tick.apps.end())
      tick.frontKey = app->second;
    else if (const auto p = processes_.proc(*pid); p && !p->appKey.empty())
      tick.frontKey = p->appKey;
  }
  // A process starts after the one that started it: by start time, parents come first.
  std::vector<const ProcInfo*> order;
  order.reserve(procs.size());
  for (const auto& p : procs) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(),
                   [](const ProcInfo* a, const ProcInfo* b) { return a->startTime < b->startTime; });
  std::vector<std::optional<TameMode>> wants(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) wants[i] = wanted(*order[i], tick);
  // Let go first, children before their parents; then hold, parents before their children.
  for (std::size_t i = order.size(); i-- > 0;) {
    const ProcInfo& p = *order[i];
    const auto held = state_.tamed.find(p.pid);
    if (p.provisional || held == state_.tamed.end()) continue;
    const auto app = tick.apps.find(p.pid);
    if (wants[i] != held->second.mode || app == tick.apps.end() || app->second != held->second.key)
      releaseTamed(p.pid);
  }
  for (std::size_t i = 0; i < order.size(); ++i)
    if (wants[i]) holdOne(*order[i], *wants[i], tick);
  assign(state_.unreached, std::move(tick.unreached));
}

void TamingState::forgetEndedTamed(const std::vector<ProcInfo>& procs) {
  std::map<std::int32_t, std::uint64_t> live;
  for (const auto& p : procs) live.emplace(p.pid, p.startTime);
  // A process left slowed is forgotten once it ends: its next start runs at normal priority.
  const auto ended = [&](const auto& entry) {
    const auto l = live.find(entry.first);
    return l == live.end() || l->second != entry.second.startTime;
  };
  if (std::erase_if(state_.keptSlow, ended) > 0) mark();
  bool forgot = false;
  for (auto it = state_.tamed.begin(); it != state_.tamed.end();) {
    const auto l = live.find(it->first);
    if (l != live.end() && l->second == it->second.startTime) {
      ++it;
      continue;
    }
    if (!state_.throttled.count(it->first)) priority_.forget(it->first);
    it = state_.tamed.erase(it);
    forgot = true;
  }
  if (forgot) {
    mark();
    persistPaused();
  }
}

std::optional<TameMode> TamingState::wanted(const ProcInfo& p, TameTick& tick) {
  // Whose app it is may be a guess until its second tick: it is neither held nor let go on it.
  if (p.provisional) return std::nullopt;
  // Only applications own processes: a rule under a bare program path (an older one, or one
  // written by hand) would take in every script of an interpreter, and holds nothing.
  const auto app = tick.apps.find(p.pid);
  if (app == tick.apps.end() || app->second == tick.frontKey) return std::nullopt;
  const auto rule = state_.tameRules.find(app->second);
  const auto mode = rule != state_.tameRules.end() ? tameModeFromRaw(rule->second) : std::nullopt;
  if (!mode) return std::nullopt;
  // The system's own processes never are tamed, nor the desktop's, whatever app they are part
  // of; one held from before it was known as the system's is let go. Inside an app they are
  // what the rule can't reach.
  if (p.isSystem || isSessionProcess(p.path, p.name)) {
    ++tick.unreached[app->second];
    return std::nullopt;
  }
  return mode;
}

void TamingState::holdOne(const ProcInfo& p, TameMode mode, TameTick& tick) {
  const ProcessIdentity id{p.pid, p.startTime};
  const std::string& key = tick.apps.at(p.pid);
  const auto parent = state_.tamed.find(p.ppid);
  const bool parentHeld = parent != state_.tamed.end() && parent->second.mode == mode;
  if (state_.tamed.contains(p.pid)) {
    if (mode == TameMode::pause) {
      tick.stopped.insert(p.pid);
      return;
    }
    // Again every tick: threads started since get the background priority too.
    priority_.lower(id);
    return;
  }

  const TamedProc entry{.mode = mode, .key = key, .startTime = p.startTime};
  if (mode == TameMode::slow) {
    const auto from = parentHeld ? std::optional(ProcessIdentity{p.ppid, parent->second.startTime}) : std::nullopt;
    if (!priority_.lower(id, from)) {
      if (processState(id)) ++tick.unreached[key];  // refused, not gone
      return;
    }
    state_.tamed[p.pid] = entry;
  } else {
    // A shell that saw its job stop before it stopped itself would take the terminal back
    // from the job: the parent's stop lands first.
    if (parentHeld && !tick.stopped.contains(p.ppid) && awaitStop({p.ppid, parent->second.startTime}))
      tick.stopped.insert(p.ppid);
    // Written down before the stop, so a crash right after it still leads to a resume.
    state_.tamed[p.pid] = entry;
    persistPaused();
    const SignalOutcome sent = signalProcess(id, SIGSTOP);
    if (sent != SignalOutcome::sent) {
      state_.tamed.erase(p.pid);
      persistPaused();
      if (sent != SignalOutcome::gone) ++tick.unreached[key];
      return;
    }
  }
  mark();
}

RestoreOutcome TamingState::letGo(std::int32_t pid) {
  const auto it = state_.tamed.find(pid);
  if (it == state_.tamed.end()) return RestoreOutcome::restored;
  const TamedProc t = it->second;
  state_.tamed.erase(it);
  mark();
  if (t.mode == TameMode::pause) {
    signalProcess({pid, t.startTime}, SIGCONT);
    persistPaused();
    return RestoreOutcome::restored;
  }
  // Quiet mode still holds it at background priority.
  if (state_.throttled.count(pid)) return RestoreOutcome::restored;
  const RestoreOutcome outcome = priority_.restore(pid);
  if (outcome == RestoreOutcome::failed) state_.keptSlow[pid] = t;
  return outcome;
}

bool TamingState::slowingReversible(const ProcInfo& p) { return priority_.canRestore({p.pid, p.startTime}); }

void TamingState::releaseTamed(std::int32_t pid) {
  if (letGo(pid) == RestoreOutcome::failed) navigation_.show(L("Couldn't restore the priority of %@", {processes_.nameOf(pid)}));
}

std::vector<std::int32_t> TamingState::tamedYoungestFirst(const std::string* key) const {
  std::vector<ProcessIdentity> ids;
  for (const auto& [pid, t] : state_.tamed)
    if (!key || t.key == *key) ids.push_back({pid, t.startTime});
  std::vector<std::int32_t> pids;
  for (const auto& id : youngestFirst(std::move(ids))) pids.push_back(id.pid);
  return pids;
}

int TamingState::releaseTamed(const std::string& key) {
  int kept = 0;
  for (const auto pid : tamedYoungestFirst(&key)) kept += letGo(pid) == RestoreOutcome::failed;
  return kept;
}

void TamingState::releaseAllTamed() {
  for (const auto pid : tamedYoungestFirst()) releaseTamed(pid);
}

void TamingState::persistPaused() {
  auto list = nlohmann::json::array();
  std::vector<ProcessIdentity> paused;
  for (const auto& [pid, t] : state_.tamed)
    if (t.mode == TameMode::pause) {
      list.push_back({pid, t.startTime});
      paused.push_back({pid, t.startTime});
    }
  context_.defaults.set(kPausedKey, std::move(list));
  std::lock_guard lock(pausedMutex_);
  pausedNow_ = std::move(paused);
}

void TamingState::continuePaused() {
  std::vector<ProcessIdentity> paused;
  {
    std::lock_guard lock(pausedMutex_);
    paused = pausedNow_;
  }
  for (const auto& id : youngestFirst(std::move(paused))) signalProcess(id, SIGCONT);
}

void TamingState::setTameRules(std::map<std::string, std::string> rules) {
  context_.defaults.set("qel.tameRules", rules);
  assign(state_.tameRules, std::move(rules), Concern::settings | Concern::taming);
}

void TamingState::setTame(std::optional<TameMode> mode, const std::string& key) {
  if (key.empty() || (mode && !isAppKey(key))) return;
  const std::string name = processes_.appName(key);
  auto rules = state_.tameRules;
  if (!mode) {
    rules.erase(key);
    setTameRules(std::move(rules));
    // One toast that tells it all: a success would hide the failure if it came second.
    navigation_.show(releaseTamed(key) > 0 ? L("Removed the rule for %@, but it stays slowed until it restarts", {name})
                               : L("Removed the rule for %@", {name}));
    return;
  }
  rules[key] = std::string(rawValue(*mode));
  setTameRules(std::move(rules));
  if (!frontKnown()) {
    frontUnknownTold_ = false;
    explainUnknownFront();
    return;
  }
  navigation_.show(*mode == TameMode::slow ? L("%@ will slow down when it's not in front", {name})
                               : L("%@ will pause when it's not in front", {name}));
}

void TamingState::releaseOnExit() {
  for (const auto pid : tamedYoungestFirst()) letGo(pid);
  for (const auto pid : state_.throttled) priority_.restore(pid);
  state_.throttled.clear();
  awakeLock_.release();
  state_.awakeUntil.reset();
}

}  // namespace qel
