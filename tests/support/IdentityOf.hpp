#pragma once
// The identity of a running process, read from its stat file with the program's own parser: the
// pair the program's signals and taming check before they touch a process.
#include <cstdint>
#include <optional>
#include <string>

#include "Qel/Platform/Proc/ProcPidStat.hpp"
#include "Qel/Platform/Proc/ProcessSignals.hpp"
#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel::test {

// The process now at `pid`; absent when there is none.
inline std::optional<ProcessIdentity> identityOf(std::int32_t pid) {
  const auto text = pid > 0 ? readText(SysRoot{}.proc(std::to_string(pid) + "/stat"), 4096) : std::nullopt;
  const auto stat = text ? parsePidStat(*text) : std::nullopt;
  if (!stat) return std::nullopt;
  return ProcessIdentity{pid, stat->startTime};
}

}  // namespace qel::test
