#pragma once
// Findings, the replay, per-app usage and profiles, the battery forecast and memory advice.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Qel/History/AppProfile.hpp"
#include "Qel/History/AppUsage.hpp"
#include "Qel/History/Finding.hpp"
#include "Qel/History/InsightEngine.hpp"
#include "Qel/History/MemSuggestion.hpp"
#include "Qel/History/RuntimeForecast.hpp"
#include "Qel/Platform/Desktop/DpkgQuery.hpp"
#include "Qel/Platform/Runtime/SerialQueue.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Parts/InsightActions.hpp"
#include "Qel/Store/Parts/StorePart.hpp"

namespace qel {

class AlertState;
class LiveState;
class NavigationState;
class ProcessState;

struct InsightFindings {
  InsightEngine insight;
  std::vector<Finding> findings;
  bool adviceAtOpen = false;  // the advice state as of the last tick: what the menu panel shows when it opens
};

class InsightState : public StorePart<Concern::insights>, public InsightActions {
 public:
  // `packageVersions`: the versions of the packages that installed executables, by executable
  // ("" when unknown); runs on a queue of its own (none: every version is unknown).
  // `serviceCgroup`: whether a process runs in a service unit of its own (none: none does).
  // `busStarted`: whether a process's environment is the one the session's bus starts services
  // with (none: none is).
  using ServiceCgroup = std::function<std::optional<bool>(std::int32_t pid)>;
  using BusStarted = std::function<std::optional<bool>(std::int32_t pid)>;
  InsightState(StoreContext& context, const LiveState& live, const ProcessState& processes, const AlertState& alerts,
               NavigationState& navigation, AskPackageVersions packageVersions, ServiceCgroup serviceCgroup = {},
               BusStarted busStarted = {});
  ~InsightState() override;

  const InsightEngine& insight() const { return state_.insight; }
  const std::vector<Finding>& findings() const { return state_.findings; }
  std::optional<RuntimeForecast> runtimeForecast() const;
  bool adviceAtOpen() const { return state_.adviceAtOpen; }
  std::vector<MemSuggestion> memorySuggestions() const;
  // The program that isn't an app holding the most memory, where such programs hold most of it.
  std::optional<std::string> programHoldingMost() const;

  void dismiss(const Finding& finding) override;
  AppProfile profile(const std::string& key) override;
  // Whether memory advice should show now (on from 60 % pressure until it drops below 50 %).
  bool memoryAdviceWanted() override;

  // The tick: the findings raised by this tick's readings, each told unless alerts are muted.
  std::vector<Finding> ingest(double disk, Date now);
  // Adds this tick's processes, measured at `now`, to the running per-app sums; the sums of an
  // earlier hour are filed first.
  void recordApps(Date now);
  // Adds the sums to the hour they were measured in and starts new ones.
  void flushApps();
  // Which app was last in front, and the advice's on and off, every tick.
  void noteFrontApp(Date now);
  // Ends the version look-ups and writes what is queued, waiting a while; before the history closes.
  void finishAppVersions();
  // The same without waiting for the package manager, as the store goes.
  void stopAppVersions();
  // The usual load per slot, as learnt from the finished days.
  void setBaseline(std::vector<BaselineSlot> usual) { state_.insight.setBaseline(std::move(usual)); }
  // After an erase: nothing of the old history stays.
  void forgetHistory();

 private:
  // The pid of the app in front, when the desktop tells.
  std::optional<std::int32_t> frontPid() const;
  std::optional<std::string> frontAppKey() const;
  // By process identity (pid, start time): whether the session started it as a service.
  using Services = std::map<std::pair<std::int32_t, std::uint64_t>, bool>;
  // Whether the session started the process as a service (its bus or its service manager); a
  // process known from `earlier` is not asked again. `depth`: how many of its parents were asked.
  bool startedAsService(const ProcInfo& p, const Services& earlier, int depth = 0) const;

  const LiveState& live_;
  const ProcessState& processes_;
  const AlertState& alerts_;
  NavigationState& navigation_;
  InsightFindings state_;
  std::map<std::string, AppUsage> appUsage_;
  std::optional<std::pair<std::string, int>> appHour_;  // day key and hour of the sums
  std::map<std::string, std::string> appExecutables_;  // app key → the executable its version is asked for
  std::map<std::string, Date> lastFront_;
  AskPackageVersions packageVersions_;
  ServiceCgroup serviceCgroup_;
  BusStarted busStarted_;
  mutable Services services_;  // those the last memory advice asked about
  std::map<std::string, std::string> appVersions_;  // only on `appVersionQueue_`
  std::atomic<bool> askPackages_{true};
  // Last: it stops (and joins) before the fields above go away.
  SerialQueue appVersionQueue_{"qel.appversions"};
};

}  // namespace qel
