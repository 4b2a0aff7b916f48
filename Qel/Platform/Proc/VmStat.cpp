#include "Qel/Platform/Proc/VmStat.hpp"

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {
constexpr std::size_t kRoom = 16 * 1024;  // the whole file, some 4 KB, in one read

// How an event counter adds to the sum: 1, or -1 for the moves counted twice (in the pages
// moved, and again as moves to the node that uses them); 0 for a line that is none of them.
int eventSign(std::string_view name) {
  if (name.starts_with("pgsteal_") || name.starts_with("pgscan_") || name == "pswpout" || name == "zswpout" ||
      name == "thp_collapse_alloc" || name == "thp_split_page" || name == "pgmigrate_success" ||
      name == "pgmigrate_fail")
    return 1;
  return name == "numa_pages_migrated" ? -1 : 0;
}
}  // namespace

SleeperMemoryCounters parseSleeperMemoryCounters(std::string_view text) {
  SleeperMemoryCounters counters;
  std::string_view line;
  while (nextLine(text, line)) {
    const std::string_view name = nextField(line);
    const int sign = eventSign(name);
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

bool SleeperMemoryWatch::moved() {
  if (!file_.isOpen()) file_ = KeptFile(path_);
  if (buffer_.empty()) buffer_.resize(kRoom);
  const long n = file_.readOnce(buffer_.data(), buffer_.size());
  std::optional<SleeperMemoryCounters> now;
  if (n > 0) now = parseSleeperMemoryCounters(std::string_view(buffer_.data(), std::size_t(n)));
  if (now && !now->events && !now->shmem) now.reset();
  const bool moved = !now || !last_ || *now != *last_;
  last_ = now;
  return moved;
}

}  // namespace qel
