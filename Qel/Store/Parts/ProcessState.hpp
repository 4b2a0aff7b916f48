#pragma once
// The process list with its search, sort and selection; the ports; who holds the GPU; the
// applications processes belong to.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Samplers/GpuHolders.hpp"
#include "Qel/Samplers/NetTopSampler.hpp"
#include "Qel/Samplers/PortReading.hpp"
#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Parts/ProcessBrowsing.hpp"
#include "Qel/Store/Parts/StorePart.hpp"

namespace qel {

struct ProcessList {
  std::vector<ProcInfo> procs;
  std::string query;
  SortKey sort = SortKey::cpu;
  std::set<std::int32_t> selection;
  PortReading ports;
  // Whether a read of the ports has ended yet; until then the empty list means nothing.
  bool portsRead = false;
  // The last answers about who holds the graphics device, for the candidates of that scan.
  GpuHolders gpuHolders;
  std::string portQuery;
  bool netPerApp = false;
};

class ProcessState : public StorePart<Concern::processes>, public ProcessBrowsing {
 public:
  // `netEveryAccount`: the per-app traffic is read for every account's processes (run as root).
  explicit ProcessState(StoreContext& context, bool netEveryAccount = false)
      : StorePart(context), netEveryAccount_(netEveryAccount) {}

  const std::vector<ProcInfo>& procs() const { return state_.procs; }
  // Whether the processes' rates (CPU, disk) are measured: they take two samples, so the first
  // has none and every process reads 0 in it.
  bool ratesMeasured() const { return samples_ > 1; }
  // Whether the per-app traffic has rates: likewise from its second reading on.
  bool trafficRatesMeasured() const { return trafficReadings_ > 1; }
  // The first process with that pid in the last sample.
  std::optional<ProcInfo> proc(std::int32_t pid) const;
  // The process table: the search applied, in the chosen order.
  std::vector<ProcInfo> visibleProcs() const;
  // The first process with the highest CPU, the program's own commands (lsof and the like, which
  // are its cost) left out; none when there is none.
  std::optional<ProcInfo> topProc() const;
  const std::string& query() const { return state_.query; }
  SortKey sort() const { return state_.sort; }
  const std::set<std::int32_t>& selection() const { return state_.selection; }
  const std::vector<PortEntry>& ports() const { return state_.ports.ports; }
  bool portsAvailable() const { return state_.ports.failure == PortReading::Failure::none; }
  // The last read: why it failed, and whose sockets it could see.
  const PortReading& portReading() const { return state_.ports; }
  bool portsRead() const { return state_.portsRead; }
  const GpuHolders& gpuHolders() const { return state_.gpuHolders; }
  const std::string& portQuery() const { return state_.portQuery; }
  bool netPerApp() const { return state_.netPerApp; }
  // Whether the per-app traffic covers every account's processes, not only the user's own.
  bool netEveryAccount() const { return netEveryAccount_; }
  // The installed applications; null when none are known.
  AppRegistry* apps() const { return context_.apps; }
  std::optional<AppEntry> appEntry(const std::string& key) const;
  // An app's name: its entry's, else its desktop file's ("org.example.Editor").
  std::string appName(const std::string& key) const;
  // A process's app name: its application's, or its own.
  std::string appName(const ProcInfo& p) const;
  // The process's name in the last sample, else "Process <pid>".
  std::string nameOf(std::int32_t pid) const;

  void setSort(SortKey key) override { assign(state_.sort, key); }
  void setQuery(std::string query) override { assign(state_.query, std::move(query)); }
  void setSelection(std::set<std::int32_t> selection) override { assign(state_.selection, std::move(selection)); }
  void setPortQuery(std::string query) override { assign(state_.portQuery, std::move(query)); }
  // The tick's processes, with the per-app traffic last read; a selected pid stays selected
  // only while it is the same process. Gives back the list they replace.
  std::vector<ProcInfo> keep(std::vector<ProcInfo> procs);
  // The readers' results.
  void takeTraffic(std::optional<std::map<std::int32_t, NetUse>> use);
  void takePorts(PortReading reading);
  void takeGpuHolders(GpuHolders answers) { assign(state_.gpuHolders, std::move(answers)); }

 private:
  ProcessList state_;
  std::map<std::int32_t, NetUse> netUse_;
  int samples_ = 0;          // counted up to two: whether there are rates
  int trafficReadings_ = 0;  // likewise
  bool netEveryAccount_;
};

}  // namespace qel
