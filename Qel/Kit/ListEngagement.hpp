#pragma once
// Whether a list whose rows act on processes holds its order still, so that the row under the
// pointer (or the focus) is the one the user aimed at; `released` says when to catch up. The
// user aims while the pointer moves over the list and for a few seconds after it last moved
// there, or while the keyboard has moved the focus into it. A pointer that merely rests where
// the list appeared (the window opened under it, a sheet over the list closed) aims at nothing:
// the list keeps its sort under it. Nor is an order held that was taken before the figures it
// sorts by existed: it would be held meaning nothing.
#include <QObject>
#include <QPointF>

#include <cstdint>

class QWidget;

namespace qel {

class FrameTimer;

class ListEngagement : public QObject {
  Q_OBJECT

 public:
  // How long the pointer's aim lasts after its last move over the list (FrameTimer's clock).
  static constexpr std::int64_t kAimMs = 3000;

  explicit ListEngagement(QWidget* list);

  // The list keeps the order it shows: the user aims at it, and that order came from figures.
  bool holds() const { return engaged() && fromFigures_; }
  // The list took a fresh order; `fromFigures`: the figures it is sorted by existed then (rates
  // need two readings, so the first sample has none).
  void ordered(bool fromFigures) { fromFigures_ = fromFigures; }

 signals:
  // The pointer left the list or its aim lapsed, or the focus went out of it; told once that
  // event is handled.
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool engaged() const;  // the user aims at the list
  bool focusInside() const;
  void pointerAt(QPointF global);
  void aimLapses();
  void stopAiming();
  void release();

  QWidget* list_;
  FrameTimer* lapse_;
  bool over_ = false;     // the pointer is over the list: its moves there are watched
  bool aiming_ = false;   // the pointer moved over the list less than kAimMs ago
  QPointF at_;            // where the pointer was last seen over the list, in global coordinates
  std::int64_t movedAt_ = 0;
  bool fromFigures_ = false;
};

}  // namespace qel
