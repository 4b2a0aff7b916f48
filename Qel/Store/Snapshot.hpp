#pragma once
// One tick's sample, built on the sampler queue and handed whole to the main thread.
#include <optional>
#include <vector>

#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Samplers/Samples.hpp"

namespace qel {

// The readings of every tick, kept as they were read: the live state holds the same struct, so
// a reading added here reaches the views without being copied field by field.
struct TickReadings {
  MemSample mem;
  double netDown = 0, netUp = 0;
  double diskRead = 0, diskWrite = 0;
  double load = 0;
  std::optional<GPUSample> gpu;
  // Read here rather than on the main thread: it comes from files.
  ThermalState thermal = ThermalState::nominal;
};

// The readings of the slow ticks, kept the same way until the next slow tick.
struct SlowReadings {
  BatterySample battery;
  std::optional<double> power;
  DiskDetail diskDetail;
  std::vector<VolumeInfo> volumes;
  std::optional<std::vector<WakeHolder>> wake = std::vector<WakeHolder>{};  // absent when they can't be read
  std::vector<NetAddress> addresses;
};

struct Snapshot : TickReadings, SlowReadings {
  int tick = 0;
  std::optional<CPUSample> cpu;  // absent: the last one stands and the tick is not recorded
  std::vector<ProcInfo> procs;
  bool slow = false;  // the slow readings are empty values otherwise
};

// The tick is slow on ticks 1, 11, 21, ...
constexpr bool isSlowTick(int tick) { return tick % 10 == 1; }

}  // namespace qel
