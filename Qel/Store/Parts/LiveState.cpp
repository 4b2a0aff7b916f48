#include "Qel/Store/Parts/LiveState.hpp"

#include "Qel/Store/Desktop.hpp"
#include "Qel/Store/LiveSeries.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

double meanOfLast(const std::vector<double>& values, std::size_t n) {
  n = std::min(n, values.size());
  double sum = 0;
  for (std::size_t i = values.size() - n; i < values.size(); ++i) sum += values[i];
  return sum / double(std::max<std::size_t>(n, 1));
}

}  // namespace

LiveState::LiveState(StoreContext& context, ChipInfo chip) : StorePart(context) {
  state_.chip = std::move(chip);
  for (auto* h : {&state_.cpuHist, &state_.memHist, &state_.netHist, &state_.netUpHist, &state_.diskHist,
                  &state_.diskReadHist, &state_.diskWriteHist, &state_.gpuHist, &state_.powerHist})
    h->assign(kHistoryLength, 0.0);
}

std::string LiveState::thermalText() const {
  switch (state_.thermal) {
    case ThermalState::nominal: return L("Normal");
    case ThermalState::fair: return L("Warm");
    case ThermalState::serious: return L("Hot");
    case ThermalState::critical: return L("Overheating");
  }
  return L("Unknown");
}

void LiveState::keep(const Snapshot& s) {
  state_.tick = s.tick;
  state_.uptime = context_.clock.sinceBoot().count();
  if (s.cpu) {
    state_.cpu = *s.cpu;
    updatePeaks(corePeaks_, peakAge_, state_.cpu.perCore);
    state_.cores = coreOrder(state_.cpu.perCore, corePeaks_, state_.chip);
  }
  // The live state holds the same readings: all of them at once.
  static_cast<TickReadings&>(state_) = s;
}

void LiveState::keepSlow(Snapshot& s) {
  static_cast<SlowReadings&>(state_) = std::move(static_cast<SlowReadings&>(s));
  state_.diskFree = state_.diskDetail.free;
  state_.diskTotal = state_.diskDetail.total;
}

void LiveState::pushHistories(const Snapshot& s, const std::vector<ProcInfo>& procs) {
  push(state_.cpuHist, state_.cpu.total);
  updateMenuBusy();
  if (context_.desktop) context_.desktop->updateDockIcon(false);
  push(state_.memHist, state_.mem.usedFraction());
  push(state_.netHist, s.netDown);
  push(state_.netUpHist, s.netUp);
  push(state_.diskHist, s.diskRead + s.diskWrite);
  push(state_.diskReadHist, s.diskRead);
  push(state_.diskWriteHist, s.diskWrite);
  push(state_.gpuHist, s.gpu ? s.gpu->util : 0.0);
  recordEnergy(state_.energyByPid, state_.energyNames, state_.energyStarts, procs);
  double watts = 0;
  for (const auto& p : procs) watts += p.energy;
  state_.procWatts = watts;
  push(state_.powerHist, state_.power ? *state_.power : watts);
}

void LiveState::updateMenuBusy() {
  if (!state_.menuBusy && meanOfLast(state_.cpuHist, 5) >= 0.6)
    assign(state_.menuBusy, true);
  else if (state_.menuBusy && meanOfLast(state_.cpuHist, 15) < 0.4)
    assign(state_.menuBusy, false);
}

}  // namespace qel
