#include "Qel/Kit/Widgets/ClickThroughTips.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace qel {

namespace {

bool isTip(const QObject* object) { return object->isWidgetType() && object->inherits("QTipLabel"); }

// A press on a tip closes the tip and goes to the widget beneath, and so does the release that
// follows it to the tip.
class TipFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
      return false;
    if (!isTip(watched)) {
      if (type == QEvent::MouseButtonRelease && watched->isWidgetType()) beneath_ = nullptr;  // it found its own way
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF global = mouse->globalPosition();
    if (type != QEvent::MouseButtonRelease) {
      static_cast<QWidget*>(watched)->hide();
      beneath_ = QApplication::widgetAt(global.toPoint());
      if (beneath_ && isTip(beneath_)) beneath_ = nullptr;
    }
    if (QWidget* to = beneath_) {
      if (type == QEvent::MouseButtonRelease) beneath_ = nullptr;
      QMouseEvent handed(type, to->mapFromGlobal(global), global, mouse->button(), mouse->buttons(), mouse->modifiers());
      QApplication::sendEvent(to, &handed);
    }
    return true;
  }

 private:
  QPointer<QWidget> beneath_;  // what the press on a tip went to, until its release
};

}  // namespace

void letClicksThroughTips(QCoreApplication& app) { app.installEventFilter(new TipFilter(&app)); }

}  // namespace qel
