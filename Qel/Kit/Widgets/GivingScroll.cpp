#include "Qel/Kit/Widgets/GivingScroll.hpp"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace qel {

GivingScroll::GivingScroll(QWidget* content, int width, QWidget* parent) : QScrollArea(parent), width_(width) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  setWidget(content);
  content->setAutoFillBackground(false);  // after setWidget, which turns it on: the sheet's ground shows
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  content->installEventFilter(this);
}

QSize GivingScroll::sizeHint() const {
  const QLayout* column = widget()->layout();
  const int wanted =
      column->hasHeightForWidth() ? column->totalHeightForWidth(width_) : column->totalSizeHint().height();
  // Wrapped lines in nested boxes can need a little more than the height-for-width estimate;
  // the content's own minimum says what the scroll area will really give it.
  return {width_, std::max(wanted, widget()->minimumSizeHint().height())};
}

QSize GivingScroll::minimumSizeHint() const { return {0, std::min(sizeHint().height(), 120)}; }

bool GivingScroll::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) {
    updateGeometry();
    QTimer::singleShot(0, this, [this] { endAboveCutLabels(); });  // once the content is laid out
  }
  return QScrollArea::eventFilter(watched, event);
}

void GivingScroll::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  QTimer::singleShot(0, this, [this] { endAboveCutLabels(); });
}

void GivingScroll::endAboveCutLabels() {
  if (verticalScrollBar()->value() != 0) return;
  const int full = viewport()->height() + cutMargin_;
  int edge = full;
  for (bool moved = true; moved;) {
    moved = false;
    for (const QLabel* label : widget()->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(widget())) continue;
      const QRect r(label->mapTo(widget(), QPoint(0, 0)), label->size());
      // Only a line or two: a long paragraph cut across still reads, and moving it would leave a hole.
      if (r.top() < edge && r.bottom() >= edge && r.height() <= 2 * label->fontMetrics().lineSpacing() + 4) {
        edge = r.top();
        moved = true;
      }
    }
  }
  const int margin = full - edge;
  if (margin == cutMargin_ || edge <= 0) return;
  cutMargin_ = margin;
  setViewportMargins(0, 0, 0, cutMargin_);
}

}  // namespace qel
