// Findings of the insight engine, the battery forecast and memory advice.
#include "Qel/Store/Parts/InsightState.hpp"

#include <unistd.h>

#include "Qel/History/HistoryDB.hpp"
#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Desktop/SessionServices.hpp"
#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/Store/Desktop.hpp"
#include "Qel/Store/Parts/AlertState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

namespace qel {

InsightState::InsightState(StoreContext& context, const LiveState& live, const ProcessState& processes,
                           const AlertState& alerts, NavigationState& navigation,
                           AskPackageVersions packageVersions, ServiceCgroup serviceCgroup, BusStarted busStarted)
    : StorePart(context),
      live_(live),
      processes_(processes),
      alerts_(alerts),
      navigation_(navigation),
      packageVersions_(std::move(packageVersions)),
      serviceCgroup_(std::move(serviceCgroup)),
      busStarted_(std::move(busStarted)) {}

InsightState::~InsightState() { stopAppVersions(); }

void InsightState::stopAppVersions() {
  askPackages_ = false;
  appVersionQueue_.stop();
}

std::vector<Finding> InsightState::ingest(double disk, Date now) {
  const LiveReadings& live = live_.readings();
  auto found = state_.insight.ingest(now, live.cpu.total, live.mem, disk, processes_.procs(), frontPid());
  if (found.empty()) return found;
  std::vector<Finding> newest = found;
  newest.insert(newest.end(), state_.findings.begin(), state_.findings.end());
  if (newest.size() > 5) newest.resize(5);
  state_.findings = std::move(newest);
  mark();
  const auto muted = alerts_.mutedUntil();
  if (muted && *muted > now) return found;
  for (const auto& f : found) {
    navigation_.show(f.title());
    context_.notify(f.title(), f.detail());
  }
  return found;
}

void InsightState::dismiss(const Finding& finding) {
  auto kept = state_.findings;
  std::erase_if(kept, [&](const Finding& f) { return f.id == finding.id; });
  assign(state_.findings, std::move(kept));
}

std::optional<RuntimeForecast> InsightState::runtimeForecast() const {
  return qel::runtimeForecast({.battery = live_.battery(),
                               .powerHist = live_.powerHist(),
                               .procs = processes_.procs(),
                               .energyByPid = live_.energyByPid(),
                               .ownPID = std::int32_t(getpid()),
                               .appName = [this](const std::string& key) { return processes_.appName(key); }});
}

std::optional<std::int32_t> InsightState::frontPid() const {
  return context_.desktop ? context_.desktop->frontApp().processId() : std::nullopt;
}

bool InsightState::memoryAdviceWanted() {
  state_.adviceAtOpen = adviceWanted(live_.mem().pressure, state_.adviceAtOpen);
  return state_.adviceAtOpen;
}

void InsightState::noteFrontApp(Date now) {
  if (const auto key = frontAppKey()) lastFront_[*key] = now;
  // Every tick, so the on/off state follows the pressure even while no view asks.
  memoryAdviceWanted();
}

std::optional<std::string> InsightState::frontAppKey() const {
  const auto pid = frontPid();
  if (!pid) return std::nullopt;
  for (const auto& p : processes_.procs())
    if (p.pid == *pid) return isAppKey(p.appKey) ? std::optional(p.appKey) : std::nullopt;
  return std::nullopt;
}

std::vector<MemSuggestion> InsightState::memorySuggestions() const {
  // Only the processes asked about now are kept for the next time.
  auto earlier = std::exchange(services_, {});
  return qel::memorySuggestions({.procs = processes_.procs(),
                                 .findings = state_.findings,
                                 .frontKey = frontAppKey(),
                                 .lastFront = lastFront_,
                                 .launch = context_.launchDate,
                                 .now = context_.clock.now(),
                                 .ownPID = std::int32_t(getpid()),
                                 .appName = [this](const std::string& key) { return processes_.appName(key); },
                                 .shownApp =
                                     [this](const std::string& key) {
                                       // Without the installed entries, every app counts as one.
                                       if (!processes_.apps()) return true;
                                       const auto app = processes_.appEntry(key);
                                       return app && !app->noDisplay;  // a Hidden entry is no entry at all
                                     },
                                 .startedAsService = [&](const ProcInfo& p) { return startedAsService(p, earlier); }});
}

std::optional<std::string> InsightState::programHoldingMost() const {
  return qel::programHoldingMost(processes_.procs(), std::int32_t(getpid()));
}

bool InsightState::startedAsService(const ProcInfo& p, const Services& earlier, int depth) const {
  const Services::key_type id{p.pid, p.startTime};
  if (const auto asked = services_.find(id); asked != services_.end()) return asked->second;
  bool service = false;
  if (const auto known = earlier.find(id); known != earlier.end()) {
    service = known->second;
  } else {
    const auto parent = processes_.proc(p.ppid);
    // The bus's environment is inherited (by a terminal's shells, say), so it tells only of a
    // process whose parent has gone; and a service's helpers, children of the same app, are the
    // service's too.
    service = (parent && isMessageBus(parent->path, parent->name)) ||
              (serviceCgroup_ && serviceCgroup_(p.pid).value_or(false)) ||
              (p.ppid <= 1 && busStarted_ && busStarted_(p.pid).value_or(false)) ||
              (parent && depth < 16 && parent->appKey == p.appKey && parent->pid != p.pid &&
               startedAsService(*parent, earlier, depth + 1));
  }
  services_[id] = service;
  return service;
}

void InsightState::forgetHistory() {
  appUsage_.clear();
  state_.insight.setBaseline(std::vector<BaselineSlot>(kSlotsPerDay));
}

}  // namespace qel
