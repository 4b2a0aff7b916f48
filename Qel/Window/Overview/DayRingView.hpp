#pragma once
// The day ring on screen: the drawing sized to a square (with room beside it for the side
// labels), the selected moment in its centre, and clicks and drags on the disc that select a
// slot. The drawing is kept in a pixmap and made again only when its picture, size or
// appearance changes; the centre is repainted alone when only the moment changes.
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

#include "Qel/Kit/Style/TextWidths.hpp"
#include "Qel/Store/Moment.hpp"
#include "Qel/Window/Overview/DayRingPainter.hpp"
#include "Qel/Window/Overview/DayRingPicture.hpp"
#include "Qel/Store/Parts/DayBrowsing.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/SleepState.hpp"
#include "Qel/Store/Parts/StretchState.hpp"

namespace qel {

class DayRingView : public QWidget {
  Q_OBJECT

 public:
  // How far the drawing reaches beyond each side of the ring's square, for the side labels.
  static constexpr int kBleed = 44;

  DayRingView(const LiveState& live, const ShownDayState& shownDay, const InsightState& insights,
              const SleepState& sleep, const StretchState& stretches, DayBrowsing& dayBrowsing,
              QWidget* parent = nullptr);

  // The ring's square, centred in the view.
  QRectF ringFrame() const;
  // How many times the ring's drawing has been made (not merely copied to the screen).
  int drawings() const { return drawings_; }

  // The square beside the room for the labels.
  QSize sizeHint() const override { return {400 + 2 * kBleed, 400}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return std::max(0, width - 2 * kBleed); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void storeChanged();
  void selectAt(QPointF pos, bool press);
  QRectF canvasRect() const;
  QRectF centreRect() const;
  // Where slot `slot`'s wedges lie on both tracks, with room for their soft edges.
  QRect slotRect(int slot) const;
  void paintCentre(QPainter& p, const QRectF& frame);
  // The centre's words set at `size` and `weight`, each measured once: they are measured on
  // every paint, and every sample paints the centre.
  TextWidths& face(double size, QFont::Weight weight);

  const LiveState& live_;
  const ShownDayState& day_;
  const InsightState& insights_;
  const SleepState& sleep_;
  const StretchState& stretches_;
  DayBrowsing& browsing_;
  DayRingPicture picture_;
  Moment moment_;
  bool selectedSleep_ = false;
  bool dragging_ = false;
  QPixmap drawing_;
  QSize drawnSize_;
  double drawnRatio_ = 0;
  bool drawnLight_ = false;
  DayRingPicture drawnPicture_;
  DayRingTracks tracks_;
  static constexpr std::size_t kFacesKept = 16;
  std::map<std::pair<int, int>, TextWidths> faces_;  // by pixel size and weight
  int drawings_ = 0;
};

}  // namespace qel
