#pragma once
// The commands the program runs (lsof, ss, journalctl, dpkg-query) are the program's own cost:
// their processes, and what they start in turn, are never a culprit, a finding or a name in an
// alert, however busy they are for the moment they run.
#include <cstdint>
#include <set>
#include <vector>

#include "Qel/Samplers/ProcInfo.hpp"

namespace qel {

// The pids in `procs` that descend from `ownPID`; none for pid 1 (every process descends from it).
std::set<std::int32_t> ownCommands(const std::vector<ProcInfo>& procs, std::int32_t ownPID);

}  // namespace qel
