#pragma once
// The machine as last sampled: readings, their sixty-second histories, the busy state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Qel/Samplers/BTDevice.hpp"
#include "Qel/Samplers/CoreOrder.hpp"
#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Samplers/Samples.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/Snapshot.hpp"

namespace qel {

// The tick's readings as last sampled (Store/Snapshot.hpp) and what is kept and worked out
// from them.
struct LiveReadings : TickReadings, SlowReadings {
  CPUSample cpu;
  ChipInfo chip;  // the processor's model and core kinds (an unnamed chip without readers)
  std::uint64_t diskFree = 0;  // diskDetail's, kept beside it
  std::uint64_t diskTotal = 0;
  std::vector<BTDevice> bluetooth;
  // Sixty values each, oldest first.
  std::vector<double> cpuHist;
  std::vector<double> memHist;
  std::vector<double> netHist;
  std::vector<double> netUpHist;
  std::vector<double> diskHist;
  std::vector<double> diskReadHist;
  std::vector<double> diskWriteHist;
  std::vector<double> gpuHist;
  std::vector<double> powerHist;
  // The cores' loads and recent peaks in the order they are shown, with the group means; made
  // once per sample.
  CoreOrder cores;
  std::map<std::int32_t, std::vector<double>> energyByPid;
  std::map<std::int32_t, std::string> energyNames;
  std::map<std::int32_t, std::uint64_t> energyStarts;  // which process each series is of
  double procWatts = 0;  // of all processes together, as estimated
  int tick = 0;
  double uptime = 0;  // seconds since boot at the last sample, by the store's clock
  bool menuBusy = false;
};

class LiveState : public StorePart<Concern::live> {
 public:
  LiveState(StoreContext& context, ChipInfo chip);

  const LiveReadings& readings() const { return state_; }
  const CPUSample& cpu() const { return state_.cpu; }
  const ChipInfo& chip() const { return state_.chip; }
  const MemSample& mem() const { return state_.mem; }
  double netDown() const { return state_.netDown; }
  double netUp() const { return state_.netUp; }
  double diskRead() const { return state_.diskRead; }
  double diskWrite() const { return state_.diskWrite; }
  std::uint64_t diskFree() const { return state_.diskFree; }
  std::uint64_t diskTotal() const { return state_.diskTotal; }
  const DiskDetail& diskDetail() const { return state_.diskDetail; }
  const std::vector<VolumeInfo>& volumes() const { return state_.volumes; }
  const BatterySample& battery() const { return state_.battery; }
  double load() const { return state_.load; }
  ThermalState thermal() const { return state_.thermal; }
  std::string thermalText() const;
  const std::optional<GPUSample>& gpu() const { return state_.gpu; }
  std::optional<double> power() const { return state_.power; }
  // Empty too while they can't be read (wakeReadable()).
  const std::vector<WakeHolder>& wake() const {
    static const std::vector<WakeHolder> none;
    return state_.wake ? *state_.wake : none;
  }
  // False while the system can't say who prevents sleep: an empty wake() then means nothing.
  bool wakeReadable() const { return state_.wake.has_value(); }
  const std::vector<NetAddress>& addresses() const { return state_.addresses; }
  const std::vector<BTDevice>& bluetooth() const { return state_.bluetooth; }
  double procWatts() const { return state_.procWatts; }
  const std::vector<double>& cpuHist() const { return state_.cpuHist; }
  const std::vector<double>& memHist() const { return state_.memHist; }
  const std::vector<double>& netHist() const { return state_.netHist; }
  const std::vector<double>& diskHist() const { return state_.diskHist; }
  const std::vector<double>& diskReadHist() const { return state_.diskReadHist; }
  const std::vector<double>& diskWriteHist() const { return state_.diskWriteHist; }
  const std::vector<double>& gpuHist() const { return state_.gpuHist; }
  const std::vector<double>& powerHist() const { return state_.powerHist; }
  const CoreOrder& cores() const { return state_.cores; }
  const std::map<std::int32_t, std::vector<double>>& energyByPid() const { return state_.energyByPid; }
  const std::map<std::int32_t, std::string>& energyNames() const { return state_.energyNames; }
  int tick() const { return state_.tick; }
  double uptime() const { return state_.uptime; }
  bool menuBusy() const { return state_.menuBusy; }

  // The tick's steps, in the order it takes them: the readings of every tick, those of a slow
  // one, then the histories with the tick's processes.
  void keep(const Snapshot& s);
  void keepSlow(Snapshot& s);
  void pushHistories(const Snapshot& s, const std::vector<ProcInfo>& procs);
  void setBluetooth(std::vector<BTDevice> devices) { assign(state_.bluetooth, std::move(devices)); }

 private:
  void updateMenuBusy();

  LiveReadings state_;
  std::vector<double> corePeaks_;  // kernel order
  std::vector<int> peakAge_;
};

}  // namespace qel
