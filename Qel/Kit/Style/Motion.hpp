#pragma once
// The timing of the window's animations: the two easing curves in use and their durations.
// Motion is off, every animation landing on its end value at once, until the program switches it
// on when it starts; a test may keep it off.
#include <QEasingCurve>

#include <cstdint>

namespace qel::Motion {

// Starts slowly, speeds up, ends slowly.
QEasingCurve easeInOut();
// Starts fast and slows to its end.
QEasingCurve easeOut();

// `ms` while motion is on, else 0.
int duration(int ms);
// Whether animations run, from now on.
void setEnabled(bool on);

// A value eased in and out from `from` to `to` over `ms` milliseconds from `start`, on the clock
// of the window's animations.
struct Tween {
  double from = 0;
  double to = 0;
  std::int64_t start = 0;
  int ms = 0;

  double at(std::int64_t now) const;
  bool runs(std::int64_t now) const { return now < start + ms; }
};

}  // namespace qel::Motion
