#pragma once
// For a test's lifetime, the views' clock (FrameTimer's) moves only as the test advances it: a
// delay that a view measures on it (an animation, a hold that lapses) runs the same however slow
// the run.
#include "Qel/Kit/FrameTimer.hpp"

namespace qel::test {

struct HandMovedFrames {
  HandMovedFrames() { FrameTimer::useManualClock(true); }
  ~HandMovedFrames() { FrameTimer::useManualClock(false); }
  HandMovedFrames(const HandMovedFrames&) = delete;
  HandMovedFrames& operator=(const HandMovedFrames&) = delete;
};

}  // namespace qel::test
