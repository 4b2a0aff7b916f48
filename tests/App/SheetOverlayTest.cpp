// Every sheet as it is drawn over its window: inside the window, centred, with one close control
// and no window of its own; its content on its own ground; the room it takes on a short screen;
// and the clicks and keys it keeps from the window beneath while it is open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <set>
#include <string_view>

#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Store/Parts/DayPoster.hpp"
#include "Qel/Store/Store.hpp"
#include "Qel/Window/SheetOverlay.hpp"
#include "tests/App/AfternoonWindow.hpp"
#include "tests/support/Gallery.hpp"
#include "tests/support/HostedSheets.hpp"
#include "tests/support/OpenSheet.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"

using namespace qel;
using test::BusyAfternoon;

namespace {

struct Request {
  const char* name;
  std::function<void(BusyAfternoon&, Updater&)> open;
};

std::vector<Request> everySheet() {
  return {
      {"whatsNew", [](BusyAfternoon&, Updater& u) { u.setShowingWhatsNew(true); }},
      {"licenses", [](BusyAfternoon& d, Updater&) { d.store->navigation().setShowingLicenses(true); }},
      {"exporting",
       [](BusyAfternoon& d, Updater&) { d.store->navigation().setExporting(posterData(d.store->shownDay(), d.store->sleep())); }},
      {"settings", [](BusyAfternoon& d, Updater&) { d.store->navigation().openSettings(); }},
      {"incident",
       [](BusyAfternoon& d, Updater&) {
         d.store->navigation().setIncident(d.store->insights().insight().analyze(d.clock.now()));
       }},
      {"sleepReport", [](BusyAfternoon& d, Updater&) { d.store->navigation().setSleepReport(d.store->sleep().lastSleep()); }},
      {"stretchReport",
       [](BusyAfternoon& d, Updater&) { d.store->navigation().setStretchReport(d.store->stretches().stretches().front()); }},
      {"processDetail",
       [](BusyAfternoon& d, Updater&) { d.store->navigation().setDetailPID(d.store->processes().visibleProcs().front().pid); }},
  };
}

// How many rows at the foot of `shot` hold nothing but the colour of its last row.
int blankFoot(const QImage& shot) {
  const QColor ground = shot.pixelColor(1, shot.height() - 1);
  for (int y = shot.height() - 1; y >= 0; --y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue()) > 30)
        return shot.height() - 1 - y;
    }
  return shot.height();
}

QRect inWindow(const QWidget& w) { return QRect(w.mapTo(w.window(), QPoint()), w.size()); }

}  // namespace

// Each sheet is drawn inside the window it belongs to, at its smallest, never in a window of its
// own (which a window manager would frame with a second title bar and close button, and which
// Wayland would place where it likes): centred on it, inside its margins, with one close control.
TEST(SheetOverlay, everySheetLiesCentredInsideItsWindowWithOneCloseControl) {
  BusyAfternoon day;
  test::HostedSheets sheets(day);
  const QRect room = sheets.owner.rect().marginsRemoved({Space::sheet, Space::sheet, Space::sheet, Space::sheet});
  for (const Request& request : everySheet()) {
    request.open(day, sheets.updater);
    BusyAfternoon::settle();
    QWidget* sheet = sheets.host.sheet();
    ASSERT_NE(sheet, nullptr) << request.name;
    EXPECT_FALSE(sheet->isWindow()) << request.name;
    EXPECT_EQ(sheet->window(), &sheets.owner) << request.name;
    const QRect place = inWindow(*sheet);
    EXPECT_TRUE(room.contains(place)) << request.name;
    const QPoint off = place.center() - sheets.owner.rect().center();
    EXPECT_LE(off.manhattanLength(), 1) << request.name << " is off by " << off.x() << ", " << off.y();
    int closes = 0;
    for (auto* b : sheet->findChildren<QAbstractButton*>()) closes += b->isVisibleTo(sheet) && b->accessibleName() == "Close";
    EXPECT_EQ(closes, 1) << request.name;
    sheets.closeAll(*day.store);
  }
}

// Each sheet is its content and nothing else: Qt's own window grey (or the window colour of the
// palette in force) shows nowhere, not beside the content, not under a scroll area's content,
// not in a strip at an edge; nothing is left to scroll in the smallest window; and below the
// last line there is the sheet's own padding, not blank space.
TEST(SheetOverlay, everySheetIsItsContentOnItsGroundInBothLooks) {
  for (const Request& request : everySheet()) {
    for (const bool light : {true, false}) {
      // The light look as most users have it, following a light desktop with Qt's own palette.
      if (light)
        test::useAppearance("system", 2u);
      else
        test::useAppearance("dark");
      const std::string look = std::string(request.name) + (light ? " light" : " dark");
      BusyAfternoon day;
      day.store->navigation().setPage(Page::cpu);  // a ground unlike the palette's window colour in either look
      test::HostedSheets sheets(day);
      request.open(day, sheets.updater);
      BusyAfternoon::settle();
      QWidget* sheet = sheets.host.sheet();
      ASSERT_NE(sheet, nullptr) << look;
      auto* scroll = sheet->findChild<QScrollArea*>(QStringLiteral("sheetScroll"));
      ASSERT_NE(scroll, nullptr) << look;
      EXPECT_EQ(sheet->width(), scroll->widget()->width()) << look;
      EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << look;

      const QImage shot = sheet->grab().toImage();
      const QRgb grey = QApplication::palette().color(QPalette::Window).rgb();
      int greys = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) greys += shot.pixel(x, y) == grey;
      EXPECT_EQ(greys, 0) << look;
      EXPECT_LE(blankFoot(shot), 30) << look;  // the widest padding under a sheet's last line is 28
    }
  }
  test::useAppearance("light");
}

// A sheet of a fixed width holding a line that would like more: the sheet keeps its width.
TEST(SheetOverlay, aLongLineNeverWidensTheSheet) {
  BusyAfternoon day;
  test::HostedSheets sheets(day);
  test::setSheetContent(sheets.registry, "licenses", [](const ViewContext&, QWidget* parent) {
    auto* sheet = new QWidget(parent);
    auto* column = new QVBoxLayout(sheet);
    column->addWidget(new QLabel(QString(120, u'W'), sheet));
    sheet->setFixedWidth(420);
    return sheet;
  });
  day.store->navigation().setShowingLicenses(true);
  BusyAfternoon::settle();
  ASSERT_NE(sheets.host.sheet(), nullptr);
  EXPECT_GT(sheets.host.sheet()->findChild<QScrollArea*>(QStringLiteral("sheetScroll"))->widget()->sizeHint().width(), 420);
  EXPECT_EQ(sheets.host.sheet()->width(), 420);
}

// The room a sheet takes: the window less its margins; of a window reaching past the work area
// (under a panel at the foot of a short screen), only the part inside it; a sheet taller than
// the room is cut to it (its content scrolls), one wider keeps to the room's left.
TEST(SheetOverlay, theRoomIsTheWindowsPartInsideTheWorkAreaLessTheMargins) {
  const int m = Space::sheet;
  const QRect window(0, 0, 1040, 700);
  EXPECT_EQ(sheetRoom(window, std::nullopt), QRect(m, m, 1040 - 2 * m, 700 - 2 * m));
  // The window's content starts 30 below the top of a 720 screen whose panel takes its last 32.
  EXPECT_EQ(sheetRoom(window, QRect(0, -30, 1280, 688)), QRect(m, m, 1040 - 2 * m, 658 - 2 * m));
  // A window reaching left of the screen's edge, and one whose place says nothing (off the screen).
  EXPECT_EQ(sheetRoom(window, QRect(100, 0, 1280, 720)).left(), 100 + m);
  EXPECT_EQ(sheetRoom(window, QRect(-5000, 0, 1280, 720)), sheetRoom(window, std::nullopt));

  const QRect room(24, 24, 992, 610);
  EXPECT_EQ(sheetPlace(room, {860, 600}), QRect(24 + 66, 24 + 5, 860, 600));
  EXPECT_EQ(sheetPlace(room, {440, 900}), QRect(24 + 276, 24, 440, 610));
  EXPECT_EQ(sheetPlace(room, {1200, 100}).left(), 24);
}

// While a sheet is open, what is under it takes no key and no click: the field that had the
// keyboard loses it, Tab goes round the sheet's controls only, both ways, from wherever the
// focus is or from none, a click beside the sheet lands on the scrim, and Escape closes the
// sheet and gives the field its keyboard back.
TEST(SheetOverlay, keysAndClicksStayWithTheSheet) {
  BusyAfternoon day;
  test::HostedSheets sheets(day);
  auto* field = new QLineEdit(&sheets.owner);
  auto* under = new QPushButton(QStringLiteral("Under"), &sheets.owner);
  under->setGeometry(10, 10, 80, 30);
  field->setGeometry(10, 50, 120, 30);
  field->show();
  under->show();
  int pressed = 0;
  QObject::connect(under, &QPushButton::clicked, [&] { ++pressed; });
  test::setSheetContent(sheets.registry, "licenses", [](const ViewContext&, QWidget* parent) {
    auto* sheet = new QWidget(parent);
    auto* column = new QVBoxLayout(sheet);
    for (const char* name : {"first", "second", "third"}) {
      auto* b = new QPushButton(QString::fromLatin1(name), sheet);
      b->setObjectName(QString::fromLatin1(name));
      column->addWidget(b);
    }
    sheet->setFixedSize(300, 200);
    return sheet;
  });
  sheets.owner.activateWindow();
  field->setFocus();
  BusyAfternoon::settle();
  ASSERT_TRUE(field->hasFocus());

  day.store->navigation().setShowingLicenses(true);
  BusyAfternoon::settle();
  QWidget* sheet = sheets.host.sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(field->hasFocus());
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &sheets.owner, &typed);
  EXPECT_EQ(field->text(), "");
  // As a sheet's first focus is taken away, so that no ring shows until the keyboard asks.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();

  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    std::set<QString> visited;
    for (int i = 0; i < 7; ++i) {
      QKeyEvent tab(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      QWidget* focus = QApplication::focusWidget();
      QApplication::sendEvent(focus ? focus : &sheets.owner, &tab);
      focus = QApplication::focusWidget();
      ASSERT_TRUE(focus && sheet->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "nothing");
      visited.insert(focus->objectName());
    }
    EXPECT_EQ(visited, (std::set<QString>{"first", "second", "third"}));
  }

  // A click where the button lies under the scrim, delivered as the window system would: to the
  // widget at that point.
  const QPoint at = under->geometry().center();
  QWidget* hit = sheets.owner.childAt(at);
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(hit, under);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, QPointF(hit->mapFrom(&sheets.owner, at)), QPointF(sheets.owner.mapToGlobal(at)),
                      Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(hit, &click);
  }
  EXPECT_EQ(pressed, 0);

  QApplication::focusWidget()->clearFocus();
  test::escape(sheets.host);
  BusyAfternoon::settle();
  EXPECT_EQ(sheets.host.sheet(), nullptr);
  EXPECT_FALSE(day.store->navigation().showingLicenses());
  EXPECT_TRUE(field->hasFocus());
}

// A view the window makes while a sheet is open (the page changes under it) lies under the sheet.
TEST(SheetOverlay, theSheetStaysOverViewsMadeAfterIt) {
  Motion::setEnabled(false);
  BusyAfternoon day;
  test::AfternoonWindow shown(day, {Window::leastWidth, Window::leastHeight});
  day.store->navigation().openSettings();
  BusyAfternoon::settle();
  auto* host = shown.root->findChild<SheetHost*>();
  ASSERT_TRUE(host && host->sheet());
  day.store->navigation().setPage(Page::mem);
  BusyAfternoon::settle();
  const QWidget* sheet = host->sheet();
  EXPECT_TRUE(sheet == shown.window.childAt(inWindow(*sheet).center()) ||
              sheet->isAncestorOf(shown.window.childAt(inWindow(*sheet).center())));
  // Beside the sheet, the scrim dims the page's ground.
  const QColor ground = background(Page::mem).resolve();
  const QImage picture = shown.window.grab().toImage();
  EXPECT_TRUE(test::near(picture.pixelColor(shown.window.width() - 3, shown.window.height() - 3),
                         test::over(ground, QColor(0, 0, 0), Palette::scrim().alphaF()), 2));
  for (const char* look : {"light", "dark"}) {
    test::useAppearance(look);
    BusyAfternoon::settle();
    test::writeShot(shown.window, QStringLiteral("sheet-over-window-%1").arg(QLatin1String(look)));
  }
  test::useAppearance("light");
}
