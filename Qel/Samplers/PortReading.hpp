#pragma once
// One read of the listening ports: the sockets, or why none could be read, and whose sockets the
// read could see.
#include <cstdint>
#include <vector>

#include "Qel/Samplers/PortEntry.hpp"

namespace qel {

struct PortReading {
  // lsof could not be started, didn't answer in time, or broke off (killed, flooding).
  enum class Failure : std::uint8_t { none, notRunnable, timedOut, brokeOff };
  std::vector<PortEntry> ports;  // sorted by port, protocol and pid; empty after a failure
  Failure failure = Failure::none;
  bool everyUser = false;  // run as root: every account's sockets, not only the user's
  bool operator==(const PortReading&) const = default;
};

}  // namespace qel
