#include "Qel/Samplers/OwnCommands.hpp"

namespace qel {

std::set<std::int32_t> ownCommands(const std::vector<ProcInfo>& procs, std::int32_t ownPID) {
  std::set<std::int32_t> out;
  if (ownPID <= 1) return out;
  // A child listed before its parent is found in the next pass; each pass adds one at least.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& p : procs)
      if (p.pid != ownPID && (p.ppid == ownPID || out.contains(p.ppid)) && out.insert(p.pid).second) grew = true;
  }
  return out;
}

}  // namespace qel
