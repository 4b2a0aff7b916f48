#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "Qel/Kit/InitialFocusClearer.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Window/SheetHost.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/support/OpenSheet.hpp"

using namespace qel;
using test::settle;

namespace {

class SheetHostTest : public test::ShellTest {
 protected:
  SheetHostTest() {
    owner.resize(Window::leastWidth, Window::leastHeight);
    owner.show();
    // Each sheet's content names the sheet and what it was asked for with.
    for (const char* name : {"licenses", "settings", "processDetail"})
      test::setSheetContent(registry, name, [this, name](const ViewContext& c, QWidget* parent) {
        ++made;
        QString text = QString::fromUtf8(name);
        if (auto pid = c.navigation.detailPID()) text += QStringLiteral(" %1").arg(*pid);
        if (QString::fromUtf8(name) == "settings") text = QString::fromStdString(L("Settings"));
        return new QLabel(text, parent);
      });
  }
  std::unique_ptr<SheetHost> makeHost() { return std::make_unique<SheetHost>(context(), registry, &owner); }
  static QString shown(const SheetHost& host) {
    // The label the window shows as its content.
    auto* scroll = host.sheet() ? host.sheet()->findChild<QScrollArea*>(QStringLiteral("sheetScroll")) : nullptr;
    auto* label = scroll ? qobject_cast<QLabel*>(scroll->widget()) : nullptr;
    return label ? label->text() : QString();
  }

  QWidget owner;
  int made = 0;
};

}  // namespace

TEST_F(SheetHostTest, opensFromItsPropertyAndClosingEitherWayClearsIt) {
  auto host = makeHost();
  store->navigation().setShowingSettings(true);
  settle();
  ASSERT_EQ(test::openSheet(*host), "settings");
  EXPECT_TRUE(host->sheet()->isVisible());
  EXPECT_FALSE(host->sheet()->isWindow());  // drawn over its window

  test::escape(*host);  // the user closes it
  settle();
  EXPECT_FALSE(store->navigation().showingSettings());
  EXPECT_EQ(test::openSheet(*host), std::nullopt);

  store->navigation().setDetailPID(7);
  settle();
  EXPECT_EQ(shown(*host), "processDetail 7");
  store->navigation().setDetailPID(8);  // another process: the same sheet, made again
  settle();
  EXPECT_EQ(shown(*host), "processDetail 8");
  store->navigation().setDetailPID(std::nullopt);  // cleared by the program
  settle();
  EXPECT_EQ(host->sheet(), nullptr);
}

TEST_F(SheetHostTest, oneSheetAtATimeAndNoRequestIsLost) {
  auto host = makeHost();
  store->navigation().setShowingSettings(true);
  settle();
  ASSERT_EQ(test::openSheet(*host), "settings");

  // Asked for while another is open: it replaces it, and the other's property is cleared.
  store->navigation().setDetailPID(42);
  settle();
  EXPECT_EQ(test::openSheet(*host), "processDetail");
  EXPECT_FALSE(store->navigation().showingSettings());

  // Two in one turn: the earlier in the registry first, the other after it closes.
  store->navigation().setDetailPID(std::nullopt);
  settle();
  store->navigation().setShowingSettings(true);
  store->navigation().setShowingLicenses(true);
  settle();
  EXPECT_EQ(test::openSheet(*host), "licenses");
  EXPECT_TRUE(store->navigation().showingSettings());
  test::escape(*host);
  settle();
  EXPECT_FALSE(store->navigation().showingLicenses());
  EXPECT_EQ(test::openSheet(*host), "settings");
}

TEST_F(SheetHostTest, aSheetWithoutContentKeepsItsRequest) {
  test::setSheetContent(registry, "settings", {});
  auto host = makeHost();
  store->navigation().setDetailPID(3);
  settle();
  store->navigation().setShowingSettings(true);  // nothing to show it with: the open sheet stays
  settle();
  EXPECT_EQ(test::openSheet(*host), "processDetail");
  EXPECT_TRUE(store->navigation().showingSettings());
  test::escape(*host);
  settle();
  EXPECT_EQ(test::openSheet(*host), std::nullopt);
  EXPECT_TRUE(store->navigation().showingSettings());
}

TEST_F(SheetHostTest, sheetOutlivesItsWindowAndFollowsTheLanguage) {
  auto host = makeHost();
  store->navigation().setShowingSettings(true);
  settle();
  ASSERT_EQ(shown(*host), "Settings");
  store->set(Setting::language, "de");
  settle();
  EXPECT_EQ(shown(*host), "Einstellungen");

  host.reset();  // the main window closed: the sheet goes, its request stays
  settle();
  EXPECT_TRUE(store->navigation().showingSettings());
  host = makeHost();
  settle();
  EXPECT_EQ(test::openSheet(*host), "settings");
}

TEST_F(SheetHostTest, aSheetRegisteredAfterTheHostOpensLikeTheOthers) {
  auto host = makeHost();
  bool asked = false;
  registry.addSheet({"late", [&asked](const NavigationState&) { return asked ? std::optional<std::string>("1") : std::nullopt; },
                     [&asked](Navigator&) { asked = false; },
                     [](const ViewContext&, QWidget* parent) { return new QLabel(QStringLiteral("late"), parent); }});
  asked = true;
  store->navigation().setShowingSettings(true);  // any change of the store makes the host look again
  settle();
  EXPECT_EQ(test::openSheet(*host), "settings");
  test::escape(*host);
  settle();
  EXPECT_EQ(test::openSheet(*host), "late");
  EXPECT_EQ(shown(*host), "late");
}

TEST(InitialFocusClearer, clearsTheFirstFocusOnceButNeverATextField) {
  for (const bool typing : {false, true}) {
    QWidget window;
    auto* button = new QPushButton("button", &window);
    auto* field = new QLineEdit(&window);
    field->move(0, 40);
    new InitialFocusClearer(&window);
    window.show();
    window.activateWindow();
    (typing ? static_cast<QWidget*>(field) : button)->setFocus();
    settle();
    EXPECT_EQ(window.focusWidget() == field, typing) << typing;
    if (!typing) { EXPECT_FALSE(button->hasFocus()); }

    // Later activations leave the focus where the user put it.
    button->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    settle();
    EXPECT_TRUE(button->hasFocus());
  }
}

TEST_F(SheetHostTest, aSheetIsAsTallAsItsContentScrollsBeyondTheWindowAndTakesReturn) {
  // A sheet whose default action is Return's.
  struct Sheet : QWidget {
    int returns = 0;
    void keyPressEvent(QKeyEvent* event) override {
      if (event->key() != Qt::Key_Return) return QWidget::keyPressEvent(event);
      ++returns;
      event->accept();
    }
  };
  const int room = owner.height() - 2 * Space::sheet;  // the window less the sheet's margins
  int height = 150;
  Sheet* sheet = nullptr;
  test::setSheetContent(registry, "licenses", [&](const ViewContext&, QWidget* parent) {
    sheet = new Sheet;
    sheet->setParent(parent);
    sheet->setFixedSize(420, height);
    return sheet;
  });
  auto host = makeHost();
  store->navigation().setShowingLicenses(true);
  settle();
  ASSERT_TRUE(host->sheet());
  EXPECT_EQ(host->sheet()->size(), QSize(420, 150));  // no more than it holds
  test::pressOnWindow(*host, Qt::Key_Return);  // the window's own key, as when nothing is focused
  EXPECT_EQ(sheet->returns, 1);
  test::escape(*host);
  settle();

  height = room * 2;  // far taller than the window: it scrolls, to its very end
  store->navigation().setShowingLicenses(true);
  settle();
  ASSERT_TRUE(host->sheet());
  EXPECT_LE(host->sheet()->height(), room);
  auto* scroll = host->sheet()->findChild<QScrollArea*>(QStringLiteral("sheetScroll"));
  ASSERT_NE(scroll, nullptr);
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  EXPECT_EQ(scroll->widget()->mapTo(scroll->viewport(), QPoint(0, height)).y(), scroll->viewport()->height());
}
