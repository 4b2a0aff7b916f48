// The one-second tick: sampling on the serial queues, applying on the main thread.
#include <algorithm>
#include <map>
#include <mutex>

#include "Qel/Platform/Runtime/Heap.hpp"
#include "Qel/Store/Store.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

void Store::sampleOnce() {
  // A reader that blocks (a hung mount) must not pile up work and then flood stale
  // snapshots: while the last sampling runs, this tick samples nothing.
  if (samples() && !samplingBusy_.exchange(true)) queue_.async([this] { sampleAndHandOver(); });
  readers_.tick();
}

bool Store::samples() const { return (systemSource_ && processSource_) || trafficSource_; }

void Store::tickEvery(std::chrono::milliseconds interval) {
  tickInterval_ = interval;
  if (!samples()) return;
  // The sampler keeps its own time, so the main thread hears from it once a tick and never has
  // to wake it.
  queue_.async([this, interval] {
    const Clock& clock = context_.clock;
    for (MonoTime due = clock.monotonic() + interval;; due = std::max(due + interval, clock.monotonic())) {
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - clock.monotonic());
      if (wait.count() > 0 && !queue_.sleep(wait)) return;  // stopping
      if (queue_.stopping()) return;
      // A late tick (a slow reader, a suspended machine) is not made up for, and one whose
      // sample the main thread has not taken yet samples nothing.
      if (!samplingBusy_.exchange(true)) sampleAndHandOver();
    }
  });
}

// On "qel.sampler".
void Store::sampleAndHandOver() {
  std::optional<Snapshot> snapshot;
  if (systemSource_ && processSource_) snapshot = takeSample();
  // The traffic reader is the costlier one: once per pause at most, handed over with the sample.
  std::optional<std::optional<std::map<std::int32_t, NetUse>>> traffic;
  if (trafficSource_ && --trafficCountdown_ < 1) {
    trafficCountdown_ = int(trafficPause_ / std::chrono::seconds(1));
    traffic = trafficSource_->sample(snapshot ? std::optional(std::span<const ProcInfo>(snapshot->procs))
                                               : std::nullopt);
  }
  context_.onMain([this, snapshot = std::move(snapshot), traffic = std::move(traffic)]() mutable {
    const bool paced = tickInterval_.count() > 0;
    if (paced && shutDown_) return;
    if (traffic) processes_.takeTraffic(std::move(*traffic));
    if (snapshot) apply(std::move(*snapshot));
    samplingBusy_ = false;
    if (paced) readers_.tick();
  });
}

// On "qel.sampler".
Snapshot Store::takeSample() {
  Snapshot s;
  s.tick = ++tick_;
  s.cpu = systemSource_->cpu();
  s.mem = systemSource_->memory();
  const NetRate net = systemSource_->network();
  s.netDown = net.down;
  s.netUp = net.up;
  const DiskRate disk = systemSource_->disk();
  s.diskRead = disk.read;
  s.diskWrite = disk.write;
  s.load = systemSource_->load();
  s.gpu = systemSource_->gpu();
  std::vector<ProcInfo> spare;
  {
    std::lock_guard lock(spareLock_);
    spare.swap(spareProcs_);
  }
  processSource_->reuse(std::move(spare));
  s.procs = processSource_->sample();
  // The sampler gives no name where nothing could be read; the row still needs words.
  for (ProcInfo& p : s.procs)
    if (p.name.empty()) p.name = L("Process %@", {std::to_string(p.pid)});
  s.thermal = systemSource_->thermal();
  s.slow = isSlowTick(s.tick);
  if (s.slow) {
    s.battery = systemSource_->battery();
    s.power = systemSource_->systemPower();
    s.diskDetail = systemSource_->diskDetail();
    s.volumes = systemSource_->volumes();
    s.wake = systemSource_->wakeHolders();
    s.addresses = systemSource_->addresses();
  }
  return s;
}

void Store::apply(Snapshot s) {
  // One clock reading for the whole tick, so a tick across midnight files everything under
  // one day.
  const Date now = context_.clock.now();
  live_.keep(s);
  std::vector<ProcInfo> replaced = processes_.keep(std::move(s.procs));
  {
    std::lock_guard lock(spareLock_);
    spareProcs_.swap(replaced);
  }
  if (s.slow) {
    live_.keepSlow(s);
    day_.noteSlowChanges();
  }
  const auto& procs = processes_.procs();
  live_.pushHistories(s, procs);

  // What the tick adds to the day: the apps' sums, a running stretch, the findings and, with a
  // CPU reading, the day's slot and the alert rules.
  insights_.recordApps(now);
  stretches_.record();
  day_.file(insights_.ingest(s.diskRead + s.diskWrite, now), now);
  if (s.cpu) {
    day_.record(live_.cpu().total, live_.mem().usedFraction(), live_.mem().pressure, now);
    alerts_.checkRules();
  }

  alerts_.endMuteWhenDue();
  taming_.maintain(procs);
  insights_.noteFrontApp(now);
  sleep_.noteTick();
  if (s.tick % 60 == 0) {
    day_.saveDay();
    insights_.flushApps();
    // What a minute of processes coming and going freed goes back to the system.
    returnFreedHeap();
  }
  // Every sample moves the readings, the list, the current slot and what is worked out from
  // them (advice, the forecast); the other parts were marked above when they changed.
  context_.changed(Concern::live | Concern::processes | Concern::day | Concern::insights);
}

}  // namespace qel
