#include "Qel/Store/MachineSources.hpp"

#include <unistd.h>

#include <cstdlib>

#include "Qel/History/SleepLogReader.hpp"
#include "Qel/Platform/Desktop/DpkgQuery.hpp"
#include "Qel/Platform/Desktop/SessionServices.hpp"
#include "Qel/Platform/Proc/ProcPidFd.hpp"
#include "Qel/Samplers/BluetoothSampler.hpp"
#include "Qel/Samplers/NetTopSampler.hpp"
#include "Qel/Samplers/PortSampler.hpp"
#include "Qel/Samplers/ProcessSampler.hpp"
#include "Qel/Samplers/SystemSampler.hpp"

namespace qel {

namespace {

class MachineProcesses final : public ProcessSource {
 public:
  explicit MachineProcesses(AppRegistry* apps) : s_(ProcessSampler::Options{.apps = apps}) {}
  std::vector<ProcInfo> sample() override { return s_.sample().procs; }
  void reuse(std::vector<ProcInfo> done) override { s_.reuse(std::move(done)); }

 private:
  ProcessSampler s_;
};

class MachineTraffic final : public TrafficSource {
 public:
  std::optional<std::map<std::int32_t, NetUse>> sample(std::optional<std::span<const ProcInfo>> listed) override {
    if (!listed) return s_.sample();
    live_.clear();
    for (const ProcInfo& p : *listed) live_.push_back({.pid = p.pid, .startTime = p.startTime});
    return s_.sample(live_);
  }
  // A process's sockets are found through its descriptors, which only root may read for all.
  bool everyAccount() const override { return ::geteuid() == 0; }

 private:
  NetTopSampler s_;
  std::vector<LiveProcess> live_;
};

}  // namespace

void useMachineSources(StoreServices& services, AppRegistry* apps) {
  services.apps = apps;
  services.system = std::make_unique<SystemSampler>();
  services.processes = std::make_unique<MachineProcesses>(apps);
  services.traffic = std::make_unique<MachineTraffic>();
  // Root sees every process's sockets, and may see sockets whose owner it can't.
  services.ports = [ports = ::geteuid() == 0 ? PortSampler::everySocket() : PortSampler()] { return ports.sample(); };
  services.bluetooth = [] { return BluetoothSampler::sample(); };
  services.holdsGpu = [](std::int32_t pid) { return holdsGpuDevice(SysRoot{}, pid); };
  services.serviceCgroup = [](std::int32_t pid) { return readServiceCgroup(SysRoot{}, pid); };
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  services.busStarted = [bus = std::string(bus ? bus : "")](std::int32_t pid) {
    return readBusStarted(SysRoot{}, pid, bus);
  };
  services.sleepLog = [] { return SleepLogReader::read(); };
  services.packageVersions = [versions = std::make_shared<PackageVersions>()](const std::vector<std::string>& files) {
    return versions->versionsOf(files);
  };
  services.watchSleep = true;
}

}  // namespace qel
