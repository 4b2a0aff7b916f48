#pragma once
// Paints a day ring picture into a geometry: the tracks with future slots dimmed, then the
// day's overlays (sleeps, usual load, hour labels, events, stretches, marks) or the live
// mode's second labels, then the hand.
#include <QImage>
#include <QTransform>

#include <optional>

#include "Qel/Window/Overview/DayRingGeometry.hpp"
#include "Qel/Window/Overview/DayRingPicture.hpp"

class QPainter;

namespace qel {

// The tracks kept from one drawing to the next. Hundreds of wedges, filled in one task of the
// thread pool (see OneTaskPaint.hpp); the moving slot is left out of them and filled over them
// on every drawing, so a new sample of the present fills two wedges, not the ring. A kept
// drawing and a fresh one are the same pixels: the moving slot is always filled last.
class DayRingTracks {
 public:
  void paint(QPainter& painter, const DayRingGeometry& geometry, const DayRingPicture& picture, bool light);
  // How many times the tracks that hold still were filled anew.
  int fills() const { return fills_; }

 private:
  bool keeps(QSize size, double dpr, const QTransform& transform, const DayRingGeometry& geometry,
             const DayRingPicture& picture, bool light) const;

  QImage image_;
  QTransform transform_;
  DayRingGeometry geometry_;
  DayRingPicture picture_;
  bool light_ = false;
  int fills_ = 0;
};

// `tracks`, where given, keeps the tracks between drawings of the same ring.
void paintDayRing(QPainter& painter, const DayRingGeometry& geometry, const DayRingPicture& picture, bool light,
                  DayRingTracks* tracks = nullptr);

}  // namespace qel
