#pragma once
// The memory page's chart: the bubble field inside its ring of memory pressure, in the largest
// square that fits. It steps 30 times a second (once a second while motion is off) only while it
// is on screen, and is painted only as often as its pixels change: where the bubbles only drift,
// a few steps at a time, each paint moving them a pixel at most. A click on a process's bubble
// opens that process's details.
#include <QWidget>

#include <cstdint>
#include <vector>

#include "Qel/Kit/FrameTimer.hpp"
#include "Qel/Kit/OnScreenWatch.hpp"
#include "Qel/Pages/Memory/BubbleFieldPainter.hpp"
#include "Qel/Pages/Memory/BubbleModel.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

namespace qel {

class Navigator;

class BubbleFieldView : public QWidget {
  Q_OBJECT

 public:
  BubbleFieldView(const LiveState& live, const ProcessState& processes, Navigator& navigator, QWidget* parent = nullptr);

  const BubbleModel& model() const { return model_; }
  bool running() const { return frames_.isActive(); }
  // The field's centre and the model's radius for the view's present size.
  QPointF centre() const;
  double fieldRadius() const;
  // Takes the store's bubbles: once per change of the store, not on every frame, as finding the
  // largest processes walks them all. While the field runs they are shown at once, with the
  // steps due by now.
  void takeItems();
  // Runs the steps due by now (one while motion is off) towards the items last taken, repaints
  // what they changed and asks for the next frame worth painting.
  void frame();

  QSize sizeHint() const override { return {420, 420}; }
  QSize minimumSizeHint() const override { return {160, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void schedule();
  void describe();

  const LiveState& live_;
  const ProcessState& processes_;
  Navigator& navigator_;
  std::vector<BubbleItem> items_;
  BubbleModel model_;
  std::int64_t stepped_ = -1;  // on the animation clock; -1 until the field steps on screen
  double dateAtZero_ = 0;      // the date, in seconds since 2001, when the animation clock read 0
  double fastest_ = 0;         // the fastest bubble's way a step, in device pixels
  std::vector<BubblePlace> before_;
  BubbleFieldPainter painter_;
  FrameTimer frames_;
  OnScreenWatch screen_;
};

}  // namespace qel
