#pragma once
// Which app each process is slowed or paused with. A process of an application is that app's;
// a process of no application belongs to the app that started it, however far up: the shell in
// a terminal, the busy loop that shell runs, the scripts a program starts. Left running, these
// would keep an app "paused" at full load.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Qel/Samplers/ProcInfo.hpp"

namespace qel {

// pid → app key for every process in `procs` that belongs to an application, through the
// parent links of the same list. A link is followed only to a parent that started no later than
// its child (an older pid's new owner is no parent). The system's and the desktop session's own
// applications own nothing, and `ownPID` with all it runs belongs to no app.
std::unordered_map<std::int32_t, std::string> tamingApps(const std::vector<ProcInfo>& procs, std::int32_t ownPID);

}  // namespace qel
