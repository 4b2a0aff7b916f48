#include "Qel/Platform/Runtime/Clock.hpp"

#include <time.h>

#include "Qel/Platform/Proc/ProcText.hpp"
#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

const SystemClock& SystemClock::shared() {
  static const SystemClock clock;
  return clock;
}

Seconds SystemClock::sinceBoot() const {
  timespec t{};
  // Without a boot clock the monotonic one stands in: it only misses the sleeps.
  if (clock_gettime(CLOCK_BOOTTIME, &t) != 0) return monotonic().time_since_epoch();
  return Seconds(double(t.tv_sec) + double(t.tv_nsec) * 1e-9);
}

std::string SystemClock::bootId() const {
  // The kernel's random id of this boot; it can't change while the program runs.
  static const std::string id = [] {
    const auto text = readText(SysRoot{}.proc("sys/kernel/random/boot_id"), 128);
    return text ? std::string(trim(*text)) : std::string();
  }();
  return id;
}

}  // namespace qel
