#pragma once
// One graphics processor's figures as its driver reports them.
#include <cstdint>
#include <optional>

namespace qel {

struct GpuReading {
  double busyPercent{};        // 0 to 100
  std::uint64_t memoryBytes{};  // memory in use by the GPU
  std::optional<int> cores;
  bool sharesSystemMemory{};       // integrated: what it uses is taken from the computer's memory
  std::uint64_t ownMemoryBytes{};  // a card's own memory; 0 when it has none or it isn't told
  bool operator==(const GpuReading&) const = default;
};

}  // namespace qel
