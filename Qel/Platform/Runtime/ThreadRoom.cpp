#include "Qel/Platform/Runtime/ThreadRoom.hpp"

#include <algorithm>
#include <thread>

#include "Qel/Platform/Runtime/ThreadStart.hpp"

namespace qel {

bool awaitThreadRoom(std::chrono::milliseconds patience, const std::function<void(const std::string&)>& say) {
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + patience;
  bool waited = false;
  // A freed slot in a storm is taken again at once, so the first tries come quickly.
  for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(200))) {
    if (std::thread probe = startThread("qel.room", [] {}); probe.joinable()) {
      probe.join();
      if (waited) say("qel: there is room for threads again; starting");
      return true;
    }
    if (!waited) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience).count();
      say("qel: the system has no room for another thread now; waiting up to " + std::to_string(seconds) +
          " s for one");
      waited = true;
    }
    const auto left = giveUp - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, left));
  }
}

}  // namespace qel
