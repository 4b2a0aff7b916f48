#pragma once
// /proc/vmstat: the kernel's memory counters, a name and a number a line. The ones read here
// count the pages taken from processes by reclaim, whoever reclaims (kswapd, an allocation that
// had to wait, a control group over its limit or told to reclaim, khugepaged), and the pages
// written out to swap or zswap: the ways memory leaves a process while it sleeps; and the huge
// pages khugepaged collapsed, which can fill a sleeper's holes.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

// The pages reclaimed and swapped out, and the huge pages collapsed, so far, summed; absent when
// the text names none of them.
std::optional<std::uint64_t> parseReclaimedPages(std::string_view text);

// /proc/vmstat, kept open, asked once a tick whether memory was reclaimed or swapped out since.
class ReclaimWatch {
 public:
  explicit ReclaimWatch(const SysRoot& root) : path_(root.proc("vmstat")) {}

  // Whether the counters moved since the previous call. Where nothing says they stood (the
  // first call, a file that can't be read) the answer is yes.
  bool moved();

 private:
  std::filesystem::path path_;
  KeptFile file_;
  std::vector<char> buffer_;
  std::optional<std::uint64_t> last_;
};

}  // namespace qel
