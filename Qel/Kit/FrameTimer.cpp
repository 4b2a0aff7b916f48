#include "Qel/Kit/FrameTimer.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "Qel/Kit/Style/Motion.hpp"

namespace qel {
namespace {

FrameClock* given = nullptr;

// The clock given, else the real one: a timer made before the program gives its clock (or in a
// program that gives none) still runs.
FrameClock& clock() {
  static SteadyFrameClock steady;
  return given ? *given : steady;
}
// The timers that wait, so that a change of clock asks them again.
std::vector<FrameTimer*>& active() {
  static std::vector<FrameTimer*> timers;
  return timers;
}

// The first frame boundary at or after `t`. Frames fall on one grid of whole frames counted from
// the clock's start, so views that move at the same time are painted in the same frame instead of
// each on its own phase, which would double the window's paints.
std::int64_t onFrameGrid(std::int64_t t) {
  return (std::max<std::int64_t>(t, 0) + FrameTimer::kFrameMs - 1) / FrameTimer::kFrameMs * FrameTimer::kFrameMs;
}

}  // namespace

FrameTimer::FrameTimer(std::function<void()> fire, QObject* parent) : QObject(parent), fire_(std::move(fire)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse one may come early, past 30 frames a second
  connect(&timer_, &QTimer::timeout, this, &FrameTimer::fire);
}

FrameTimer::~FrameTimer() { stop(); }

SteadyFrameClock::SteadyFrameClock() { elapsed_.start(); }

std::int64_t SteadyFrameClock::now() const { return elapsed_.elapsed(); }

std::int64_t FrameTimer::now() { return clock().now(); }

FrameClock* FrameTimer::useClock(FrameClock* clock) {
  FrameClock* const before = std::exchange(given, clock);
  for (FrameTimer* t : std::vector<FrameTimer*>(active())) {
    if (before) before->drop(*t);
    t->startAt(t->due_);
  }
  return before;
}

void FrameTimer::startAt(std::int64_t when) {
  if (!isActive()) active().push_back(this);
  due_ = onFrameGrid(std::max(when, lastFired_ + kFrameMs));
  if (clock().take(*this, due_)) {
    timer_.stop();
  } else {
    timer_.start(int(std::clamp<std::int64_t>(due_ - now(), 0, 60'000)));
  }
}

void FrameTimer::stop() {
  timer_.stop();
  if (isActive()) {
    std::erase(active(), this);
    clock().drop(*this);
  }
  due_ = -1;
}

void FrameTimer::fire() {
  if (!isActive()) return;
  // The frame it was due in, not the moment it ran: a late call keeps the next on the grid.
  lastFired_ = due_;
  stop();
  fire_();  // may ask for the next frame
}

void FrameTimer::startNextStep() {
  if (Motion::duration(kFrameMs) > 0) {
    startNextFrame();
  } else {
    startAt(now() + 1000);
  }
}

}  // namespace qel
