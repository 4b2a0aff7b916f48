#include "Qel/Platform/Proc/VmStat.hpp"

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {
constexpr std::size_t kRoom = 16 * 1024;  // the whole file, some 4 KB, in one read
}  // namespace

std::optional<std::uint64_t> parseReclaimedPages(std::string_view text) {
  std::optional<std::uint64_t> sum;
  std::string_view line;
  while (nextLine(text, line)) {
    const std::string_view name = nextField(line);
    if (!name.starts_with("pgsteal_") && name != "pswpout" && name != "zswpout" && name != "thp_collapse_alloc") continue;
    // A sum that wraps still moves when a counter does, which is all it is asked.
    if (const auto value = parseU64(nextField(line))) sum = sum.value_or(0) + *value;
  }
  return sum;
}

bool ReclaimWatch::moved() {
  if (!file_.isOpen()) file_ = KeptFile(path_);
  if (buffer_.empty()) buffer_.resize(kRoom);
  const long n = file_.readOnce(buffer_.data(), buffer_.size());
  const auto now = n > 0 ? parseReclaimedPages(std::string_view(buffer_.data(), std::size_t(n))) : std::nullopt;
  const bool moved = !now || !last_ || *now != *last_;
  last_ = now;
  return moved;
}

}  // namespace qel
