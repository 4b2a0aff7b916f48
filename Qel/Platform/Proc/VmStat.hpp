#pragma once
// /proc/vmstat: the kernel's memory counters, a name and a number a line. The ones read here
// tell when another hand may have moved the memory of a process that did not run:
// - the pages reclaim scanned and the pages it took, whoever reclaims (kswapd, an allocation
//   that had to wait, a control group over its limit or told to reclaim, khugepaged): reclaim
//   takes a page from every process that maps it before it knows whether it can free it, and
//   keeps one it can't (dirty, where only the flusher may write it; held by somebody), which
//   only the scan counts;
// - the pages written out to swap or zswap;
// - the huge pages khugepaged collapsed, which can fill a sleeper's holes;
// - the large folios split: compaction splits a file's large folio it can't move whole, and its
//   pages leave every process that maps them until it touches them again; splitting a huge page
//   maps its parts left zero to the shared zero page, which counts in no process. The kernel
//   counts splits of every size beside its huge-page settings (since Linux 6.11); where it
//   doesn't, every page compaction moved or failed to move stands in for them, less the moves
//   to the node that uses them, which never split one and which NUMA balancing makes all the
//   time;
// - the pages of shared memory (tmpfs, /dev/shm, memfd, shared anonymous memory): cutting such
//   a file short or punching a hole in it takes its pages from every process that maps it, and
//   no event counts that, so the total is watched. It moves with every such file written or
//   freed, so a move of it alone is told apart: it concerns only processes that map some.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

struct SleeperMemoryCounters {
  // The counts of those events so far, summed; absent when the text names none of them.
  std::optional<std::uint64_t> events;
  std::optional<std::uint64_t> shmem;  // pages of shared memory now
  bool operator==(const SleeperMemoryCounters&) const = default;
};

// With `migrations`, the pages compaction moved stand in for the splits the kernel doesn't count.
SleeperMemoryCounters parseSleeperMemoryCounters(std::string_view text, bool migrations);

// What may have moved a sleeping process's memory: nothing, the shared memory alone, or anything.
enum class SleeperMemoryMove : std::uint8_t { none, shared, any };

// /proc/vmstat and the counts of large folios split, kept open, asked once a tick whether a
// sleeping process's memory may have moved.
class SleeperMemoryWatch {
 public:
  explicit SleeperMemoryWatch(const SysRoot& root);

  // What moved since the previous call. Where nothing says the counters stood (the first call,
  // a file that can't be read, one that names none of them) the answer is anything.
  SleeperMemoryMove moved();

 private:
  std::filesystem::path path_;
  KeptFile file_;
  std::vector<KeptFile> splits_;  // one per size of folio
  std::vector<char> buffer_;
  std::optional<SleeperMemoryCounters> last_;
};

}  // namespace qel
