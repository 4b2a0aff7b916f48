#pragma once
// Threads the program does not start itself (Qt's reader of the display, its pool) are lost for
// good when the system refuses them (a full pids cgroup, RLIMIT_NPROC), and Qt then waits for ever
// on work they never do. So the desktop program looks for room before Qt starts them, and waits
// for it a bounded time: under a fork storm it comes up once the storm has passed, and under a
// limit that never lets it it says so and ends, rather than hanging with one line on stderr.
#include <chrono>
#include <functional>
#include <string>

namespace qel {

// How long a start waits for room before it gives up.
inline constexpr std::chrono::seconds kThreadRoomPatience{60};

// True once a thread could be started (it ends at once); false when none could for `patience`.
// `say` hears, once each, that the start waits and that room came.
bool awaitThreadRoom(std::chrono::milliseconds patience, const std::function<void(const std::string&)>& say);

}  // namespace qel
