// Ending processes and apps on the user's request.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>

#include "Qel/Platform/Proc/ProcessSignals.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/TamingState.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

void TamingState::quit(const std::vector<std::int32_t>& pids, bool force) {
  std::vector<std::string> ended, failed;
  bool quitSelf = false;
  for (const auto pid : pids) {
    const auto p = processes_.proc(pid);
    if (!p || p->isSystem) continue;
    if (pid == ::getpid()) {
      // Qel itself leaves in order (saving the day, letting go of what it paused).
      quitSelf = true;
      continue;
    }
    // A paused process can't act on the request; a slowed one would take long to.
    releaseTamed(pid);
    switch (signalProcess({p->pid, p->startTime}, force ? SIGKILL : SIGTERM)) {
      case SignalOutcome::sent: ended.push_back(p->name); break;
      case SignalOutcome::denied:
      case SignalOutcome::failed: failed.push_back(p->name); break;
      case SignalOutcome::gone:
      case SignalOutcome::refused: break;  // already ended, or never to be signalled
    }
  }

  std::set<std::int32_t> kept = processes_.selection();
  for (const auto pid : pids) kept.erase(pid);
  processes_.setSelection(std::move(kept));
  if (const auto detail = navigation_.detailPID(); detail && std::find(pids.begin(), pids.end(), *detail) != pids.end())
    navigation_.setDetailPID(std::nullopt);

  std::string text;
  if (ended.size() == 1) text = force ? L("Force-quit %@", {ended[0]}) : L("Ended %@", {ended[0]});
  if (ended.size() > 1)
    text = force ? Ln("Force-quit %n processes", ended.size()) : Ln("Ended %n processes", ended.size());
  if (!failed.empty()) {
    const std::vector<std::string> names{commaJoined(failed)};
    const std::string failure = force ? L("Couldn't force-quit %@", names) : L("Couldn't end %@", names);
    text = text.empty() ? failure : text + ". " + failure;
  }
  if (!text.empty()) navigation_.show(text);
  if (quitSelf && quitProgram_) context_.onMain(quitProgram_);
}

void TamingState::quitApps(const std::vector<std::string>& keys) {
  const std::set<std::string> wanted(keys.begin(), keys.end());
  const auto& procs = processes_.procs();
  std::map<std::int32_t, const ProcInfo*> byPid;
  for (const auto& p : procs) byPid.emplace(p.pid, &p);

  int asked = 0;
  std::string name;
  for (const auto& p : procs) {
    if (p.provisional || p.isSystem || !wanted.count(p.appKey)) continue;
    // A running instance is a process of the app whose parent is not: its helpers go with it.
    if (const auto parent = byPid.find(p.ppid); parent != byPid.end() && parent->second->appKey == p.appKey) continue;
    releaseTamed(p.appKey);
    if (signalProcess({p.pid, p.startTime}, SIGTERM) == SignalOutcome::sent) {
      ++asked;
      name = processes_.appName(p.appKey);
    }
  }
  if (asked == 1)
    navigation_.show(L("Asked %@ to quit", {name}));
  else if (asked > 1)
    navigation_.show(Ln("Asked %n apps to quit", asked));
  else
    navigation_.show(L("These apps didn't respond to the quit request"));
}

}  // namespace qel
