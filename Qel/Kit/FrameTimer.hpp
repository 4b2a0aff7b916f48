#pragma once
// The clock and the timer of the window's animations. A FrameTimer calls back once, at a time on
// the animation clock rounded up to a frame boundary (whole frames of 1/30 s from the clock's
// start, the same for every timer) and never in the frame it last called back in, so a view
// driven by it draws at most 30 frames a second and views moving together paint in one frame; a view asks for its next frame only while
// something it draws still moves. The clock is given once when the program starts (App/), the
// real one standing in until then; a test gives a hand-moved one
// (tests/support/HandMovedFrames.hpp) that runs the frames falling due.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace qel {

class FrameTimer;

// The time of the window's animations, in milliseconds, and who wakes a timer when its frame
// falls due: each timer its own QTimer, unless the clock takes the wait (a clock moved by hand,
// which calls FrameTimer::fire itself as it passes each timer's time).
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  virtual std::int64_t now() const = 0;
  // `timer` waits for `due` on this clock (replacing what it waited for); false: on its QTimer.
  virtual bool take(FrameTimer& /*timer*/, std::int64_t /*due*/) { return false; }
  // `timer` waits no longer.
  virtual void drop(FrameTimer& /*timer*/) {}
};

// The real clock: time since it was made.
class SteadyFrameClock final : public FrameClock {
 public:
  SteadyFrameClock();
  std::int64_t now() const override;

 private:
  QElapsedTimer elapsed_;
};

class FrameTimer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFrameMs = 34;  // just under 30 frames a second

  explicit FrameTimer(std::function<void()> fire, QObject* parent = nullptr);
  ~FrameTimer() override;

  // Calls back at the first frame boundary at or after `when` (clock milliseconds) and after the
  // frame of the last call; replaces a call already asked for.
  void startAt(std::int64_t when);
  // Calls back in the next frame: the one after its last call, or the coming one. Ask for this
  // rather than for a frame's length from now, which a late call would push a frame further.
  void startNextFrame() { startAt(now()); }
  // The next frame, or a second from now while motion is off: a chart that moves on its own
  // then still steps, once a second.
  void startNextStep();
  void stop();
  bool isActive() const { return due_ >= 0; }

  // Milliseconds on the animation clock.
  static std::int64_t now();
  // From now on the timers run on `clock` (null: the real one), which must outlive its use;
  // those waiting ask again under it. Returns the clock it replaces (null: the real one).
  static FrameClock* useClock(FrameClock* clock);

  // Runs the call that fell due, if one is asked for.
  void fire();

 private:
  std::function<void()> fire_;
  QTimer timer_;
  std::int64_t due_ = -1;
  std::int64_t lastFired_ = -kFrameMs;
};

}  // namespace qel
