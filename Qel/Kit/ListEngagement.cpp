#include "Qel/Kit/ListEngagement.hpp"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

#include "Qel/Kit/FrameTimer.hpp"
#include "Qel/Kit/Style/FocusRing.hpp"

namespace qel {

ListEngagement::ListEngagement(QWidget* list)
    : QObject(list), list_(list), lapse_(new FrameTimer([this] { aimLapses(); }, this)) {
  list->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
    if (old && (old == list_ || list_->isAncestorOf(old)) && !focusInside()) release();
  });
}

// Once the event that let go is through: catching up may drop rows that Qt is still handing
// the same leave to (it walks the widgets left, rows among them, once more for their cursors).
void ListEngagement::release() {
  QMetaObject::invokeMethod(this, &ListEngagement::released, Qt::QueuedConnection);
}

bool ListEngagement::focusInside() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == list_ || list_->isAncestorOf(focus));
}

// A click leaves the focus in a list too; only focus the keyboard brought holds it.
bool ListEngagement::engaged() const { return aiming_ || (focusInside() && keyboardNavigating()); }

// Only a move to another place aims: Qt also tells a widget shown under a resting pointer that
// the pointer entered, and the first move of a pointer coming over it is where it entered.
void ListEngagement::pointerAt(QPointF global) {
  if (global == at_) return;
  at_ = global;
  movedAt_ = FrameTimer::now();
  if (aiming_) return;  // the lapse, when due, looks at the last move
  aiming_ = true;
  lapse_->startAt(movedAt_ + kAimMs);
}

void ListEngagement::aimLapses() {
  if (!aiming_) return;
  if (const std::int64_t due = movedAt_ + kAimMs; FrameTimer::now() < due) {
    lapse_->startAt(due);
    return;
  }
  stopAiming();
}

void ListEngagement::stopAiming() {
  lapse_->stop();
  if (!std::exchange(aiming_, false)) return;
  release();
}

bool ListEngagement::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  // The moves reach the widget under the pointer, a row or the list's viewport, and only while
  // the pointer is over the list is every widget's watched.
  if (type == QEvent::MouseMove) {
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && (widget == list_ || list_->isAncestorOf(widget)))
      pointerAt(static_cast<QMouseEvent*>(event)->globalPosition());
  } else if (watched == list_ && type == QEvent::Enter) {
    if (const auto* enter = dynamic_cast<const QEnterEvent*>(event)) at_ = enter->globalPosition();
    if (!std::exchange(over_, true)) qApp->installEventFilter(this);  // acts before App/EventFilters.hpp's
  } else if (watched == list_ && (type == QEvent::Leave || type == QEvent::Hide)) {
    if (std::exchange(over_, false)) qApp->removeEventFilter(this);
    stopAiming();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qel
