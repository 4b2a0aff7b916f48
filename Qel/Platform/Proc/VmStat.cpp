#include "Qel/Platform/Proc/VmStat.hpp"

#include <system_error>

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {
constexpr std::size_t kRoom = 16 * 1024;  // the whole file, some 4 KB, in one read

// How a counter adds to the sum: 1, or -1 for the moves counted twice (in the pages moved, and
// again as moves to the node that uses them); 0 for a line that is none of them.
int eventSign(std::string_view name, bool migrations) {
  if (name.starts_with("pgsteal_") || name.starts_with("pgscan_") || name == "pswpout" || name == "zswpout" ||
      name == "thp_collapse_alloc" || name == "thp_split_page")
    return 1;
  if (!migrations) return 0;
  if (name == "pgmigrate_success" || name == "pgmigrate_fail") return 1;
  return name == "numa_pages_migrated" ? -1 : 0;
}
}  // namespace

SleeperMemoryCounters parseSleeperMemoryCounters(std::string_view text, bool migrations) {
  SleeperMemoryCounters counters;
  std::string_view line;
  while (nextLine(text, line)) {
    const std::string_view name = nextField(line);
    const int sign = eventSign(name, migrations);
    if (sign == 0 && name != "nr_shmem") continue;
    const auto value = parseU64(nextField(line));
    if (!value) continue;
    // A sum that wraps still moves when a counter does, which is all it is asked; the moves to
    // the node that uses them cancel out. The shared pages stay out of it: as reclaim takes
    // some, they fall by what the sum rises.
    if (sign > 0)
      counters.events = counters.events.value_or(0) + *value;
    else if (sign < 0)
      counters.events = counters.events.value_or(0) - *value;
    else
      counters.shmem = *value;
  }
  return counters;
}

SleeperMemoryWatch::SleeperMemoryWatch(const SysRoot& root) : path_(root.proc("vmstat")) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(root.sys("kernel/mm/transparent_hugepage"), ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!it->path().filename().string().starts_with("hugepages-")) continue;
    if (KeptFile split(it->path() / "stats/split"); split.isOpen()) splits_.push_back(std::move(split));
  }
}

SleeperMemoryMove SleeperMemoryWatch::moved() {
  if (!file_.isOpen()) file_ = KeptFile(path_);
  if (buffer_.empty()) buffer_.resize(kRoom);
  const long n = file_.readOnce(buffer_.data(), buffer_.size());
  std::optional<SleeperMemoryCounters> now;
  if (n > 0) now = parseSleeperMemoryCounters(std::string_view(buffer_.data(), std::size_t(n)), splits_.empty());
  if (now && !now->events && !now->shmem) now.reset();
  for (const KeptFile& split : splits_) {
    char text[32];
    const long length = split.readOnce(text, sizeof text);
    const auto count = length > 0 ? parseU64(std::string_view(text, std::size_t(length))) : std::nullopt;
    if (now && count) now->events = now->events.value_or(0) + *count;
  }
  const auto moved = !now || !last_ || now->events != last_->events ? SleeperMemoryMove::any
                     : now->shmem != last_->shmem                    ? SleeperMemoryMove::shared
                                                                     : SleeperMemoryMove::none;
  last_ = now;
  return moved;
}

}  // namespace qel
