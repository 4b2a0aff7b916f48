#pragma once
// What the store's tick reads the machine through. The program plugs in the real samplers; tests
// plug in scripted ones, so every rule of the tick runs without a real machine or real time. The
// store's occasional readers are plain functions, given with its services.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Qel/Samplers/NetTopSampler.hpp"
#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Samplers/Samples.hpp"

namespace qel {

// Whole-machine readers; called only from the "qel.sampler" queue.
class SystemSource {
 public:
  virtual ~SystemSource() = default;
  virtual std::optional<CPUSample> cpu() = 0;
  virtual MemSample memory() = 0;
  virtual NetRate network() = 0;
  virtual DiskRate disk() = 0;
  virtual double load() = 0;
  virtual std::optional<GPUSample> gpu() = 0;
  virtual ThermalState thermal() = 0;
  // Slow readers, one tick in ten.
  virtual BatterySample battery() = 0;
  virtual std::optional<double> systemPower() = 0;
  virtual DiskDetail diskDetail() = 0;
  virtual std::vector<VolumeInfo> volumes() = 0;
  // Absent when they can't be read (logind does not answer): not the same as none.
  virtual std::optional<std::vector<WakeHolder>> wakeHolders() = 0;
  virtual std::vector<NetAddress> addresses() = 0;
  // Fixed when the reader is made; asked once, on the main thread.
  virtual ChipInfo chip() const { return {}; }
};

class ProcessSource {
 public:
  virtual ~ProcessSource() = default;
  virtual std::vector<ProcInfo> sample() = 0;  // "qel.sampler"
  // A sample's list no longer shown, whose rows the next sample may fill again; "qel.sampler".
  virtual void reuse(std::vector<ProcInfo> /*done*/) {}
};

class TrafficSource {
 public:
  virtual ~TrafficSource() = default;
  // "qel.sampler"; none when the reader failed, an empty map when it found no traffic. `listed`
  // is this tick's process sample, where one was taken: the processes alive, so the reader
  // need not list them again.
  virtual std::optional<std::map<std::int32_t, NetUse>> sample(std::optional<std::span<const ProcInfo>> listed) = 0;
  // Whether it reads every account's processes (run as root), not only the user's own.
  virtual bool everyAccount() const { return false; }
};

}  // namespace qel
