#include "Qel/Kit/ListEngagement.hpp"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "Qel/Kit/Style/FocusRing.hpp"

namespace qel {

ListEngagement::ListEngagement(QWidget* list) : QObject(list), list_(list) {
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
bool ListEngagement::engaged() const { return over_ || (focusInside() && keyboardNavigating()); }

bool ListEngagement::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (watched == list_ && type == QEvent::Enter) {
    over_ = true;
  } else if (watched == list_ && (type == QEvent::Leave || type == QEvent::Hide) && over_) {
    over_ = false;
    release();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qel
