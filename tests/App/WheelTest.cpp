// The wheel scrolls and sets nothing on its way: turned over any part of every settings tab, of
// every other sheet and of the tray panel, it changes no stored setting, and over anything
// inside a view that can scroll, that view scrolls. A control takes it once the keyboard has
// brought the focus there.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Qel/App/MainViews.hpp"
#include "Qel/MenuBar/Panel/MenuPanel.hpp"
#include "Qel/MenuBar/Panel/PanelCard.hpp"
#include "Qel/Sheets/Settings/SettingsSheet.hpp"
#include "Qel/Text/Loc.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/support/HostedSheets.hpp"

using namespace qel;

namespace {

// The scroll area whose content holds `widget`, the nearest first; null when none does.
QAbstractScrollArea* scrollerOf(QWidget* widget) {
  for (QWidget* p = widget->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p))
      if (area->viewport() == widget || area->viewport()->isAncestorOf(widget)) return area;
  return nullptr;
}

// A turn of the wheel at `at` in `window`, as the window system hands it over: to the deepest
// widget there, and on to its parents while none takes it.
void turn(QWidget& window, QPoint at, int notches) {
  QWidget* target = window.childAt(at);
  if (!target) target = &window;
  QWheelEvent wheel(QPointF(target->mapFrom(&window, at)), QPointF(window.mapToGlobal(at)), {},
                    QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(target, &wheel);  // sendEvent would mark it as the program's own
  test::BusyAfternoon::settle();
}

class TheWheel : public ::testing::Test {
 protected:
  ~TheWheel() override { Loc::set("en", nullptr); }

  std::string stored() const {
    std::ifstream in(day.dir / "defaults.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Turns the wheel once over the middle of every widget `window` shows, each brought into
  // sight first, toward the room the nearest view around it has to scroll.
  void overEverything(QWidget& window, const std::string& where) {
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* w : window.findChildren<QWidget*>()) widgets.emplace_back(w);
    const QPointer<QWidget> shown = &window;  // a turn that changed the language would build it anew
    std::string before = stored();
    for (const QPointer<QWidget>& w : widgets) {
      if (!shown || !w || !w->isVisible() || w->isWindow()) continue;
      for (QWidget* inner = w; (inner = scrollerOf(inner));)
        if (auto* area = qobject_cast<QScrollArea*>(inner)) area->ensureWidgetVisible(w, 0, 0);
      const QPoint at = w->mapTo(&window, w->rect().center());
      QWidget* hit = window.childAt(at);
      if (!hit || (hit != w && !w->isAncestorOf(hit)) || qobject_cast<QScrollBar*>(hit)) continue;  // out of sight
      QPointer<QScrollBar> bar;
      for (QWidget* inner = hit; !bar && (inner = scrollerOf(inner));) {
        QScrollBar* b = static_cast<QAbstractScrollArea*>(inner)->verticalScrollBar();
        if (b->maximum() > b->minimum()) bar = b;
      }
      const std::string over = "\n  " + where + ": " + hit->metaObject()->className() + " \"" +
                               hit->accessibleName().toStdString() + "\"";
      const bool room = bar;
      const int was = room ? bar->value() : 0;
      turn(window, at, room && was == bar->maximum() ? 1 : -1);
      if (const std::string now = stored(); now != before) changed += over;
      before = stored();
      if (room && (!bar || bar->value() == was)) unscrolled += over;
      scrolled += room && bar && bar->value() != was;
    }
  }

  test::BusyAfternoon day;
  test::HostedSheets sheets{day};
  int scrolled = 0;
  std::string changed, unscrolled;
};

}  // namespace

// In German, where the General and Alerts tabs scroll: a turn over the language pop-up, the
// tab-numbers pop-up or a threshold's slider scrolls the tab and leaves the setting as it was.
TEST_F(TheWheel, overEverySheetAndThePanelScrollsAndChangesNoStoredSetting) {
  Store& store = *day.store;
  sheets.owner.resize(1180, 780);
  Loc::set("de", nullptr);
  store.set(Setting::language, "de");
  for (const auto& tab : kSettingsTabs) {
    store.navigation().setSettingsTab(tab.id);
    store.navigation().openSettings();
    test::BusyAfternoon::settle();
    ASSERT_TRUE(sheets.host.sheet()) << tab.id;
    overEverything(*sheets.host.sheet(), std::string("settings, ") + tab.id);
    store.navigation().setShowingSettings(false);
  }
  EXPECT_GT(scrolled, 20);  // the tabs that scroll did, under many of their controls
  for (const auto& [name, open] : sheets.everySheet(store)) {
    open();
    test::BusyAfternoon::settle();
    ASSERT_TRUE(sheets.host.sheet()) << name;
    overEverything(*sheets.host.sheet(), name);
    sheets.closeAll(store);
  }
  PanelCard card;
  card.layout()->addWidget(new MenuPanel(viewContext(store), {}));
  card.resize(card.sizeHint().width(), 520);  // the room a short screen leaves: the sections scroll
  card.show();
  test::BusyAfternoon::settle();
  overEverything(card, "tray panel");
  EXPECT_TRUE(changed.empty()) << "a turn of the wheel changed a setting over" << changed;
  EXPECT_TRUE(unscrolled.empty()) << "a turn of the wheel scrolled nothing over" << unscrolled;
  EXPECT_EQ(Loc::code(), "de");

  // A threshold's slider that the keyboard brought the focus to takes the turn.
  store.navigation().setSettingsTab("alerts");
  store.navigation().openSettings();
  test::BusyAfternoon::settle();
  QWidget& sheet = *sheets.host.sheet();
  sheet.activateWindow();
  test::BusyAfternoon::settle();
  QAbstractSlider* slider = sheet.findChild<QAbstractSlider*>(QStringLiteral("threshold"));
  slider->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(slider->hasFocus());
  const int value = slider->value();
  turn(sheet, slider->mapTo(&sheet, slider->rect().center()), value == slider->maximum() ? -1 : 1);
  EXPECT_NE(slider->value(), value);
}
