#pragma once
// A clock that moves only when told to; wall, monotonic and boot time advance together unless
// the wall clock is set directly (a clock step). One boot lasts until reboot().
#include <atomic>
#include <chrono>
#include <string>

#include "Qel/Platform/Runtime/Clock.hpp"

namespace qel::test {

class FakeClock final : public Clock {
 public:
  explicit FakeClock(Date start = Date{} + std::chrono::hours(24 * 365 * 55))
      : wall_(start.time_since_epoch().count()) {}
  Date now() const override { return Date(Date::duration(wall_.load())); }
  MonoTime monotonic() const override { return MonoTime(MonoTime::duration(mono_.load())); }
  Seconds sinceBoot() const override { return monotonic().time_since_epoch(); }
  std::string bootId() const override { return "boot-" + std::to_string(boots_.load()); }
  void setNow(Date d) { wall_ = d.time_since_epoch().count(); }
  // A new boot an hour ago, the wall clock as it is.
  void reboot() {
    ++boots_;
    mono_ = std::chrono::duration_cast<MonoTime::duration>(std::chrono::hours(1)).count();
  }
  template <class Rep, class Period>
  void advance(std::chrono::duration<Rep, Period> d) {
    wall_ += std::chrono::duration_cast<Date::duration>(d).count();
    mono_ += std::chrono::duration_cast<MonoTime::duration>(d).count();
  }

 private:
  std::atomic<Date::rep> wall_;
  std::atomic<int> boots_{1};
  std::atomic<MonoTime::rep> mono_{std::chrono::duration_cast<MonoTime::duration>(std::chrono::hours(1)).count()};
};

}  // namespace qel::test
