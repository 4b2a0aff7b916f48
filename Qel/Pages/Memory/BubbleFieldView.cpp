#include "Qel/Pages/Memory/BubbleFieldView.hpp"

#include <QDateTime>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "Qel/Kit/Charts/ChartKit.hpp"
#include "Qel/Kit/OneTaskPaint.hpp"
#include "Qel/Kit/PageText.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Widgets/SquareFit.hpp"
#include "Qel/Pages/Memory/BubbleGeometry.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

BubbleFieldView::BubbleFieldView(const LiveState& live, const ProcessState& processes, Navigator& navigator, QWidget* parent)
    : QWidget(parent),
      live_(live),
      processes_(processes),
      navigator_(navigator),
      frames_([this] { frame(); }),
      screen_(this, [this] {
        if (!screen_.on()) {
          frames_.stop();
          stepped_ = -1;  // back on screen it moves on from where it stood
        } else if (!frames_.isActive()) {
          takeItems();
          frame();
        }
      }) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(qtL("Memory bubble chart"));
  Palette::followAppearance(this);
}

QPointF BubbleFieldView::centre() const {
  const QRectF square = squareFit(QSizeF(size()));
  return square.center();
}

double BubbleFieldView::fieldRadius() const { return std::max(squareFit(QSizeF(size())).width() / 2 - 24, 0.0); }

void BubbleFieldView::schedule() {
  if (!screen_.on()) {
    frames_.stop();
    return;
  }
  if (Motion::duration(FrameTimer::kFrameMs) == 0) {
    frames_.startNextStep();  // without motion the field still settles, a step a second
    return;
  }
  frames_.startAt(stepped_ + std::int64_t(bubbleFramesPerPaint(fastest_)) * FrameTimer::kFrameMs);
}

void BubbleFieldView::takeItems() {
  items_ = bubbleItems(processes_.procs(), live_.mem());
  describe();
  // Shown now, in the paint the page's figures take anyway, rather than a wake-up later; new
  // sizes may also want the next frames sooner than the drift did.
  if (frames_.isActive() && Motion::duration(FrameTimer::kFrameMs) > 0) frame();
}

void BubbleFieldView::describe() {
  const QString description = QString::fromStdString(L("%@ used", {fmtPercent(live_.mem().usedFraction())}));
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

void BubbleFieldView::frame() {
  const MemSample& mem = live_.mem();
  model_.sync(items_, mem.total, fieldRadius());
  // Steps fall on the frames' grid, as many as fell due since the last: drawn a few steps at a
  // time, the drift goes as fast as drawn at every frame.
  const std::int64_t now = FrameTimer::now();
  int steps = 1;
  if (Motion::duration(FrameTimer::kFrameMs) == 0 || stepped_ < 0) {
    stepped_ = now;
    // The drift's phase is the frame's date, seconds since 2001: read from the wall clock here and
    // carried on by the animation clock, so that each step has its own frame's.
    dateAtZero_ = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0 - double(now) / 1000.0;
  } else {
    steps = bubbleDueSteps(stepped_, now, FrameTimer::kFrameMs);
    // Held up for over a second, it leaves out what it could not catch up.
    stepped_ = std::max(stepped_ + std::int64_t(steps) * FrameTimer::kFrameMs, now - FrameTimer::kFrameMs);
  }
  bubblePlaces(model_.bubbles(), before_);
  for (int i = steps - 1; i >= 0; --i)
    model_.step(dateAtZero_ + double(stepped_ - std::int64_t(i) * FrameTimer::kFrameMs) / 1000.0);
  // With no step yet, new sizes may speed the field up but say nothing of its drift.
  const double fastest = fastestStep(before_, model_.bubbles(), steps) * devicePixelRatioF();
  fastest_ = steps > 0 ? fastest : std::max(fastest_, fastest);
  // Only the places of what moved by a whole device pixel, if any.
  const QRegion changed = painter_.changes(model_, centre(), mem.pressure, devicePixelRatioF(), Palette::light());
  if (!changed.isEmpty()) update(changed);
  schedule();
}

void BubbleFieldView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  painter_.paint(p, model_, centre(), live_.mem().pressure, event->region());
}

void BubbleFieldView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF at = event->position() - centre();
  if (std::hypot(at.x(), at.y()) > squareFit(QSizeF(size())).width() / 2) return;
  const Bubble* b = model_.hit(at.x(), at.y());
  if (b && b->pid) navigator_.setDetailPID(*b->pid);
}

}  // namespace qel
