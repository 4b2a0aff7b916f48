#pragma once
// Memory advice: when memory runs short, up to three ordinary apps the user isn't using that
// hold much memory, most worth quitting first. Only apps the user sees and opened count: a
// hidden entry's program or one the session started as a service (a portal every app's file
// dialogs go through) is never offered, however much it holds.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Qel/History/Finding.hpp"
#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Samplers/ProcInfo.hpp"

namespace qel {

struct MemSuggestion {
  std::string key;  // the app key; also the identity
  std::string name;
  std::uint64_t bytes{};  // all the app's processes together
  std::string idleText;
  bool leaking{};  // one of its processes keeps growing (a memory finding)
  bool operator==(const MemSuggestion&) const = default;
};

// The advice's on/off state with hysteresis: on from 60 % pressure, off below 50 %.
bool adviceWanted(double pressure, bool showingNow);

// How long an app has not been in front: from when it last was, else from the program's start.
std::string idleText(std::optional<Date> lastFront, Date launch, Date now);

struct AdviceInput {
  const std::vector<ProcInfo>& procs;
  const std::vector<Finding>& findings;
  std::optional<std::string> frontKey;  // the front application's key, never suggested
  const std::map<std::string, Date>& lastFront;
  Date launch;
  Date now;
  std::int32_t ownPID;
  std::function<std::string(const std::string& key)> appName;
  // Whether an app key's desktop entry is one menus show (neither NoDisplay nor Hidden).
  std::function<bool(const std::string& key)> shownApp;
  // Whether a process was started as a service by the service manager or the message bus; asked
  // only of the processes of apps that hold enough to be offered.
  std::function<bool(const ProcInfo&)> startedAsService;
};

std::vector<MemSuggestion> memorySuggestions(const AdviceInput& in);

// Where memory is short and no app is worth quitting, what holds it may be none of the apps nor
// the system: scripts, servers, builds the user started. When the user's programs that aren't
// apps (no app key, not the desktop session's own) hold more memory than all other processes
// together, the name of the one holding the most (its processes of one name together); absent
// otherwise. `ownPID`'s process counts for neither side.
std::optional<std::string> programHoldingMost(const std::vector<ProcInfo>& procs, std::int32_t ownPID);

}  // namespace qel
