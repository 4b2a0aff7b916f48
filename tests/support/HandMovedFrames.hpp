#pragma once
// For a test's lifetime, the views' clock (FrameTimer's) moves only as the test advances it: a
// delay that a view measures on it (an animation, a hold that lapses) runs the same however slow
// the run. It starts where the clock it replaces stands and gives that one back at its end.
#include <algorithm>
#include <cstdint>
#include <map>

#include "Qel/Kit/FrameTimer.hpp"

namespace qel::test {

class HandMovedFrames final : public FrameClock {
 public:
  HandMovedFrames() : now_(FrameTimer::now()) { before_ = FrameTimer::useClock(this); }
  ~HandMovedFrames() override { FrameTimer::useClock(before_); }
  HandMovedFrames(const HandMovedFrames&) = delete;
  HandMovedFrames& operator=(const HandMovedFrames&) = delete;

  std::int64_t now() const override { return now_; }
  bool take(FrameTimer& timer, std::int64_t due) override {
    waiting_[&timer] = due;
    return true;
  }
  void drop(FrameTimer& timer) override { waiting_.erase(&timer); }

  // Moves the clock on by `ms`, running each call that falls due on the way, in time order.
  void advance(std::int64_t ms) {
    const std::int64_t end = now_ + std::max<std::int64_t>(ms, 0);
    while (true) {
      auto next = std::min_element(waiting_.begin(), waiting_.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; });
      if (next == waiting_.end() || next->second > end) break;
      now_ = std::max(now_, next->second);
      next->first->fire();
    }
    now_ = end;
  }
  // How many timers wait to call back, in the whole program.
  int waiting() const { return int(waiting_.size()); }

 private:
  std::int64_t now_;
  std::map<FrameTimer*, std::int64_t> waiting_;
  FrameClock* before_ = nullptr;
};

}  // namespace qel::test
