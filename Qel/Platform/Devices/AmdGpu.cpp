#include "Qel/Platform/Devices/AmdGpu.hpp"

#include <algorithm>
#include <system_error>

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {
// "card0", "card1", not the connectors ("card0-DP-1").
bool isCardName(const std::string& name) {
  return name.size() > 4 && name.starts_with("card") &&
         std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

AmdGpuReader::AmdGpuReader(const SysRoot& root) {
  std::error_code ec;
  std::vector<std::filesystem::path> devices;
  for (std::filesystem::directory_iterator it(root.sys("class/drm"), ec), end; !ec && it != end; it.increment(ec)) {
    if (isCardName(it->path().filename().string())) devices.push_back(it->path() / "device");
  }
  std::sort(devices.begin(), devices.end());
  for (const auto& dev : devices) {
    KeptFile busy(dev / "gpu_busy_percent");
    if (!busy.isOpen()) continue;
    const bool integrated = !std::filesystem::exists(dev / "mem_busy_percent", ec) &&
                            !std::filesystem::exists(dev / "pcie_bw", ec);
    const auto vramTotal = readText(dev / "mem_info_vram_total", 64);
    cards_.push_back({std::move(busy), KeptFile(dev / "mem_info_vram_used"), KeptFile(dev / "mem_info_gtt_used"),
                      KeptFile(dev / "power/runtime_status"), integrated,
                      integrated || !vramTotal ? 0 : parseU64(*vramTotal).value_or(0)});
  }
}

std::vector<GpuReading> AmdGpuReader::read() {
  std::vector<GpuReading> out;
  for (const auto& card : cards_) {
    const GpuReading idle{.sharesSystemMemory = card.integrated, .ownMemoryBytes = card.vramTotal};
    if (card.runtimeStatus.read(buffer_, 64) && trim(buffer_) == "suspended") {
      out.push_back(idle);
      continue;
    }
    if (!card.busy.read(buffer_, 64)) continue;
    const auto busy = parseU64(buffer_);
    if (!busy) continue;
    // What an integrated GPU maps of the computer's memory (GTT) is all its memory; a card's is
    // mostly a staging area, not what it holds.
    std::uint64_t memory = 0;
    for (const KeptFile* f : {&card.vram, card.integrated ? &card.gtt : nullptr}) {
      if (!f || !f->read(buffer_, 64)) continue;
      if (const auto bytes = parseU64(buffer_)) memory = saturatingAdd(memory, *bytes);
    }
    GpuReading reading = idle;
    reading.busyPercent = double(*busy);
    reading.memoryBytes = memory;
    out.push_back(reading);
  }
  return out;
}

}  // namespace qel
