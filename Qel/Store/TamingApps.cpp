#include "Qel/Store/TamingApps.hpp"

#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Desktop/SessionProcesses.hpp"

namespace qel {

std::unordered_map<std::int32_t, std::string> tamingApps(const std::vector<ProcInfo>& procs, std::int32_t ownPID) {
  std::unordered_map<std::int32_t, const ProcInfo*> byPid;
  for (const auto& p : procs) byPid.emplace(p.pid, &p);
  // Every process walked is settled with the answer of its walk ("": no app), so each link is
  // followed once however deep the tree.
  std::unordered_map<std::int32_t, std::string> settled;
  std::vector<std::int32_t> walked;
  for (const auto& p : procs) {
    walked.clear();
    std::string app;
    for (const ProcInfo* at = &p;;) {
      if (const auto known = settled.find(at->pid); known != settled.end()) {
        app = known->second;
        break;
      }
      walked.push_back(at->pid);
      if (at->pid == ownPID) break;
      if (isAppKey(at->appKey)) {
        if (!at->isSystem && !isSessionProcess(at->path, at->name)) app = at->appKey;
        break;
      }
      const auto parent = byPid.find(at->ppid);
      // A list whose links run in a circle ends its walk once it has been round.
      if (parent == byPid.end() || parent->second->startTime > at->startTime || walked.size() > procs.size()) break;
      at = parent->second;
    }
    for (const auto pid : walked) settled.emplace(pid, app);
  }
  std::erase_if(settled, [](const auto& entry) { return entry.second.empty(); });
  return settled;
}

}  // namespace qel
