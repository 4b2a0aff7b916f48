#pragma once
// /proc/[pid]/schedstat: the time the process's first thread has spent on a CPU, the time it
// waited for one, and how often it ran, in nanoseconds and counts on one line. The kernel makes
// it for a fraction of what the stat file costs, so a single-threaded process's still run time
// tells, cheaply, that nothing in its stat line that moves only by running has moved.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qel {

// The time on a CPU (the first field); absent when the text doesn't start with three counts.
std::optional<std::uint64_t> parseSchedstatRunTime(std::string_view text);

}  // namespace qel
