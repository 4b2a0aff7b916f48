#include "Qel/Kit/Scrollers/WheelScrolls.hpp"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

namespace qel::WheelScrolls {

namespace {

constexpr const char* kName = "qelWheelScrolls";

// What Qt lets the wheel change: sliders, pop-ups, spin boxes, tab bars. A scroll bar is the
// view's own scrolling.
bool changedByTheWheel(const QObject* object) {
  if (qobject_cast<const QScrollBar*>(object)) return false;
  return qobject_cast<const QAbstractSlider*>(object) || qobject_cast<const QComboBox*>(object) ||
         qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QTabBar*>(object);
}

class WheelFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !changedByTheWheel(watched)) return false;
    if (static_cast<QWidget*>(watched)->hasFocus()) return false;
    // Unheard by the control and left unaccepted, Qt hands the turn on to the control's
    // parents, as if the control were not there: the scroll area around it scrolls.
    event->ignore();
    return true;
  }
};

}  // namespace

void start() {
  auto* app = QCoreApplication::instance();
  if (!app || app->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  auto* filter = new WheelFilter(app);
  filter->setObjectName(kName);
  app->installEventFilter(filter);
}

}  // namespace qel::WheelScrolls
