// The tray item inside the test (no tray is there under the offscreen platform): its updates,
// its picture, ink and words, its menu, and the window that minimises when there is no tray; and
// the item on a private bus with a StatusNotifierWatcher, read as a tray host reads it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>

#include <future>
#include <thread>

#include "Qel/App/AppCommands.hpp"
#include "Qel/App/MainWindow.hpp"
#include "Qel/App/MainViews.hpp"
#include "Qel/MenuBar/Panel/MenuBarPanel.hpp"
#include "Qel/MenuBar/Tray/MenuBar.hpp"
#include "Qel/MenuBar/Tray/NotifierParts.hpp"
#include "Qel/MenuBar/Tray/TrayIconFiles.hpp"
#include "Qel/Platform/Bus/StatusNotifierItem.hpp"
#include "Qel/Window/RootView.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/support/DBusMock.hpp"
#include "tests/support/MockCalls.hpp"

namespace qel::test {
namespace {

// Qt's tray icon, while the item is one.
QSystemTrayIcon* trayIconOf(const MenuBar& menuBar) {
  return menuBar.findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
}

// The item's pictures as a host reads them (IconPixmap); none when it can't be read.
std::vector<TrayPixmap> iconPixmaps(sd_bus* client, const std::string& name) {
  std::vector<TrayPixmap> out;
  BusError error;
  auto reply = callMethod(client, name.c_str(), "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get", error,
                          "ss", "org.kde.StatusNotifierItem", "IconPixmap");
  sd_bus_message* m = reply.get();
  if (!m || sd_bus_message_enter_container(m, 'v', "a(iiay)") < 0 || sd_bus_message_enter_container(m, 'a', "(iiay)") < 0)
    return out;
  while (sd_bus_message_enter_container(m, 'r', "iiay") > 0) {
    TrayPixmap p;
    const void* bytes = nullptr;
    std::size_t size = 0;
    if (sd_bus_message_read(m, "ii", &p.width, &p.height) < 0 || sd_bus_message_read_array(m, 'y', &bytes, &size) < 0 ||
        sd_bus_message_exit_container(m) < 0)
      break;
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    p.argb.assign(first, first + size);
    out.push_back(std::move(p));
  }
  return out;
}

class MenuBarTest : public ShellTest {
 protected:
  MenuBarTest() : window(context(), registry) {
    menuBar = std::make_unique<MenuBar>(viewContext(*store), commands.menu(), window,
                                        MenuBar::Actions{.showMain = [this] { ++shown; }, .replay = [this] { ++replays; }});
    menuBar->connectTray();
    settle();
  }
  ~MenuBarTest() override {
    menuBar.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "qel.noTray") delete w;
  }

  // Qt's tray icon the item is here, and the picture it shows.
  QSystemTrayIcon* trayIcon() const { return trayIconOf(*menuBar); }
  QImage picture() const {
    const QIcon icon = trayIcon()->icon();
    return icon.pixmap(icon.availableSizes().value(0)).toImage();
  }
  // The panel on screen; a closed one is hidden at once and only deleted later.
  static MenuBarPanel* openPanel() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* panel = qobject_cast<MenuBarPanel*>(w); panel && panel->isVisible()) return panel;
    return nullptr;
  }

  AppCommands commands;
  MainWindow window;
  std::unique_ptr<MenuBar> menuBar;
  int shown = 0;
  int replays = 0;
};

TEST_F(MenuBarTest, manyStoreChangesInOneTurnMakeOneUpdate) {
  const int before = menuBar->updates();
  for (int i = 0; i < 50; ++i) store->set(Setting::menuIconStyle, i % 2 ? "bars" : "dot");
  for (int i = 0; i < 50; ++i) menuBar->scheduleUpdate();
  settle();
  EXPECT_EQ(menuBar->updates(), before + 1);
  // The last change is the one drawn.
  const QImage last = picture();
  store->set(Setting::menuIconStyle, "dot");
  settle();
  EXPECT_NE(picture(), last);
  store->set(Setting::menuIconStyle, "bars");
  settle();
  EXPECT_EQ(picture(), last);
}

TEST_F(MenuBarTest, showsTheChosenStyleOrOnlyTextAndAlwaysAToolTip) {
  store->set(Setting::menuItems, {"cpu"});
  setLoad(0.42);
  settle();
  // Text only: no style, the tooltip carries the text, the figure fills the tray's square (a
  // wider picture would be squeezed into it).
  EXPECT_EQ(trayIcon()->toolTip(), "42%");
  EXPECT_EQ(trayIcon()->icon().availableSizes().value(0), QSize(22, 22));
  const QImage figure = picture();
  store->set(Setting::menuIconStyle, "gauge");
  settle();
  EXPECT_EQ(picture(), figure);  // no icon drawn, whatever its style

  store->set(Setting::menuItems, {"ring", "cpu"});
  store->set(Setting::menuIconStyle, "no such style");
  settle();
  const QImage unknown = picture();
  EXPECT_NE(unknown, figure);
  store->set(Setting::menuIconStyle, "auto");
  settle();
  EXPECT_EQ(picture(), unknown);  // an unknown style draws as the automatic one

  // Nothing chosen: the icon shows, so the item is never blank.
  store->set(Setting::menuItems, {});
  store->set(Setting::menuIconStyle, "gauge");
  settle();
  const QImage nothingChosen = picture();
  EXPECT_NE(nothingChosen, unknown);
  store->set(Setting::menuItems, {"ring"});
  settle();
  EXPECT_EQ(picture(), nothingChosen);  // the gauge, as when it is chosen alone
  store->set(Setting::menuItems, {});
  settle();
  EXPECT_EQ(trayIcon()->toolTip(), "Qel");
}

TEST_F(MenuBarTest, theIconIsInkedForThePanelItSitsOnNotForQelsOwnAppearance) {
  store->set(Setting::menuItems, {});
  store->set(Setting::menuIconStyle, "logo");
  // The mean lightness of the icon's opaque pixels.
  auto inkLightness = [this] {
    const QImage image = trayIcon()->icon().pixmap(QSize(64, 64)).toImage();
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (const QColor c = image.pixelColor(x, y); c.alpha() > 200) sum += c.lightnessF(), ++n;
    return n ? sum / n : -1.0;
  };
  const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
  struct Back {
    QByteArray desktop;
    ~Back() {
      if (desktop.isNull()) qunsetenv("XDG_CURRENT_DESKTOP");
      else qputenv("XDG_CURRENT_DESKTOP", desktop);
      test::useAppearance("light");
    }
  } back{desktop};
  // Plasma's panel follows the desktop's scheme, whatever Qel's own appearance.
  qputenv("XDG_CURRENT_DESKTOP", "KDE");
  test::useAppearance("dark", 2u);  // Qel dark on a light desktop
  settle();
  EXPECT_LT(inkLightness(), 0.3);
  test::useAppearance("light", 1u);  // Qel light on a dark desktop
  settle();
  EXPECT_GT(inkLightness(), 0.7);
  // Xfce's default panel, like GNOME's bar, is dark in a light scheme.
  for (const char* dark : {"XFCE", "ubuntu:GNOME"}) {
    qputenv("XDG_CURRENT_DESKTOP", dark);
    test::useAppearance("light", 2u);
    settle();
    EXPECT_GT(inkLightness(), 0.7) << dark;
  }
}

TEST_F(MenuBarTest, runnersRunOnThroughTicksAndGiveWayToOtherStyles) {
  auto iconWidth = [this] { return trayIcon()->icon().availableSizes().value(0).width(); };
  store->set(Setting::menuIconStyle, "cat");
  settle();
  EXPECT_EQ(menuBar->runner().running(), MenuIconStyle::cat);
  EXPECT_EQ(iconWidth(), 28);
  const int frame = menuBar->runner().frame();
  // A tick changes the pace, not the frame shown.
  setLoad(1.0);
  settle();
  EXPECT_EQ(menuBar->runner().speed(), 2.0f);
  EXPECT_EQ(menuBar->runner().frame(), frame);

  store->set(Setting::menuIconStyle, "dog");
  settle();
  EXPECT_EQ(menuBar->runner().running(), MenuIconStyle::dog);
  EXPECT_EQ(iconWidth(), 35);
  store->set(Setting::menuIconStyle, "ring");
  settle();
  EXPECT_EQ(menuBar->runner().running(), std::nullopt);
  EXPECT_EQ(iconWidth(), 18);
}

TEST_F(MenuBarTest, contextMenuOffersThePanelTheWindowTheReplayAndTheCommands) {
  QStringList texts;
  QMenu* menu = trayIcon()->contextMenu();
  ASSERT_NE(menu, nullptr);
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Show panel", "Open Qel", "What just happened", "Settings…", "Check for Updates…",
                                "What's new", "Open Source Licenses", "Quit"}));
  menu->actions()[2]->trigger();
  menu->actions()[1]->trigger();
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(MenuBarTest, panelOpensClosesAndClosesOnEscape) {
  menuBar->toggle();
  ASSERT_NE(openPanel(), nullptr);
  const auto* card = openPanel()->findChild<PanelCard*>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->width(), 384);
  menuBar->toggle();
  EXPECT_EQ(openPanel(), nullptr);

  menuBar->toggle();
  ASSERT_NE(openPanel(), nullptr);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(openPanel(), &escape);
  EXPECT_EQ(openPanel(), nullptr);

  // The way to the main window closes it too.
  menuBar->toggle();
  menuBar->showMain();
  EXPECT_EQ(openPanel(), nullptr);
  EXPECT_EQ(shown, 1);
}

TEST_F(MenuBarTest, withoutATrayClosingTheWindowMinimisesItAndSaysWhyOnce) {
  ASSERT_FALSE(menuBar->inTray());
  window.show();
  settle();
  auto explanations = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == "qel.noTray" && w->isVisible();
    return n;
  };
  EXPECT_FALSE(window.close());
  settle();
  EXPECT_TRUE(window.isMinimized());
  EXPECT_NE(window.findChild<RootView*>(), nullptr);
  EXPECT_EQ(explanations(), 1);
  window.showNormal();
  EXPECT_FALSE(window.close());
  settle();
  EXPECT_EQ(explanations(), 1);
  // Quitting closes the windows for real, or the quit would be cancelled.
  menuBar->prepareToQuit();
  EXPECT_TRUE(window.close());
}

TEST(NotifierParts, labelsMarkAccessKeysTheBusWayAndPixelsGoUnpremultiplied) {
  EXPECT_EQ(dbusMenuLabel("Save && quit"), "Save & quit");
  EXPECT_EQ(dbusMenuLabel("&Open my_file"), "_Open my__file");
  QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
  image.setPixelColor(0, 0, QColor(200, 100, 50, 128));
  const TrayPixmap p = trayPixmap(image);
  ASSERT_EQ(p.argb.size(), 4u);
  EXPECT_EQ(p.argb[0], 128);  // alpha first
  EXPECT_NEAR(p.argb[1], 200, 2);
  EXPECT_NEAR(p.argb[2], 100, 2);
  EXPECT_NEAR(p.argb[3], 50, 2);
}

// With a watcher on the session bus the item is Qel's own StatusNotifierItem (its bus side is
// StatusNotifierItemTest's).
class MenuBarOnABusTest : public ShellTest {
 protected:
  MenuBarOnABusTest() : window(context(), registry) {
    watcherUp = bus.ok() && bus.startTemplate(std::string(QEL_FIXTURES) + "/dbusmock/status_notifier_watcher.py",
                                              "org.kde.StatusNotifierWatcher");
    menuBar = std::make_unique<MenuBar>(viewContext(*store), commands.menu(), window,
                                        MenuBar::Actions{});
    menuBar->connectTray();
    waitFor([this] { return menuBar->inTray(); });
  }
  ~MenuBarOnABusTest() override {
    menuBar.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "qel.noTray") delete w;
  }

  // Generous: a python watcher on a loaded machine can take seconds to answer.
  template <class Done>
  static bool waitFor(Done done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
  }
  // The name the item registered with the watcher; empty while it has not.
  std::string registeredName() const {
    Bus client = bus.connect();
    const auto calls = mockCalls(client.get(), "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                 "RegisterStatusNotifierItem");
    return calls.empty() ? std::string() : stringArg(calls.back(), 0);
  }
  // The item as a host reads it, over the bus from another connection.
  struct Seen {
    std::string label, guide, iconName, iconThemePath;
    std::vector<TrayPixmap> icon;
  };
  Seen item() const {
    const std::string name = registeredName();
    // The item answers on this thread's event loop, so the host asks from another.
    auto asked = std::async(std::launch::async, [&] {
      Bus client = bus.connect();
      const auto text = [&](const char* property) {
        const auto v = getProperty(client.get(), name.c_str(), "/StatusNotifierItem", "org.kde.StatusNotifierItem", property);
        const auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
        return s ? *s : std::string("(none)");
      };
      return Seen{.label = text("XAyatanaLabel"),
                  .guide = text("XAyatanaLabelGuide"),
                  .iconName = text("IconName"),
                  .iconThemePath = text("IconThemePath"),
                  .icon = iconPixmaps(client.get(), name)};
    });
    while (asked.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) QCoreApplication::processEvents();
    return asked.get();
  }
  int iconWidth() const {
    const auto icon = item().icon;
    return icon.empty() ? -1 : icon[0].width;
  }

  PrivateBus bus;
  bool watcherUp = false;
  AppCommands commands;
  MainWindow window;
  std::unique_ptr<MenuBar> menuBar;
};

TEST_F(MenuBarOnABusTest, theLabelCarriesTheChosenFiguresAndFollowsTheSettings) {
  ASSERT_TRUE(watcherUp);
  ASSERT_NE(registeredName(), "") << "the item did not reach the watcher";
  // Qt's own icon would be a second item beside Qel's.
  EXPECT_EQ(trayIconOf(*menuBar), nullptr);
  EXPECT_TRUE(menuBar->inTray());

  setLoad(0.23);
  settle();
  EXPECT_EQ(item().label, "23%");
  EXPECT_EQ(item().guide, "100%");
  EXPECT_EQ(iconWidth(), 18);

  store->set(Setting::menuItems, {"ring", "cpu", "mem"});
  settle();
  EXPECT_EQ(item().label.rfind("23%  Mem ", 0), 0u) << item().label;
  EXPECT_EQ(item().guide, "100%  Mem 100%");

  // Text only: a host that shows the label gets it alone, the icon's place empty...
  struct Back {
    QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    ~Back() {
      if (desktop.isNull()) qunsetenv("XDG_CURRENT_DESKTOP");
      else qputenv("XDG_CURRENT_DESKTOP", desktop);
    }
  } back;
  qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  store->set(Setting::menuItems, {"cpu"});
  settle();
  EXPECT_EQ(item().label, "23%");
  EXPECT_EQ(iconWidth(), 1);
  EXPECT_EQ(item().iconName, "");
  // ...one that shows none (Xfce's, Plasma's) the figure as its picture, or the item would be
  // blank: square, as the host shows it.
  qputenv("XDG_CURRENT_DESKTOP", "XFCE");
  menuBar->scheduleUpdate();
  settle();
  EXPECT_EQ(iconWidth(), 22);
  EXPECT_EQ(item().icon.at(0).height, 22);
  store->set(Setting::menuItems, {});
  settle();
  EXPECT_EQ(item().label, "");
  EXPECT_EQ(iconWidth(), 18);
}

// A host that tints symbolic icons for its panel gets the picture by name: a file in the item's
// theme path that draws what the pixmap shows.
TEST_F(MenuBarOnABusTest, thePictureAlsoGoesByNameAsASymbolicIconAHostCanTint) {
  ASSERT_TRUE(watcherUp);
  ASSERT_TRUE(menuBar->inTray());
  for (const char* style : {"logo", "gauge", "cat"}) {
    store->set(Setting::menuIconStyle, style);
    settle();
    const Seen seen = item();
    const std::string name = seen.iconName;
    ASSERT_TRUE(name.ends_with("-symbolic")) << style << ": " << name;
    QSvgRenderer svg(QString::fromStdString(seen.iconThemePath + "/" + name + ".svg"));
    ASSERT_TRUE(svg.isValid()) << style;
    const TrayPixmap& pixmap = seen.icon.at(0);
    ASSERT_EQ(svg.defaultSize(), QSize(pixmap.width, pixmap.height)) << style;
    QImage drawn(svg.defaultSize(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        differ += std::abs(qAlpha(drawn.pixel(x, y)) - pixmap.argb[std::size_t(y * pixmap.width + x) * 4]) > 2;
    EXPECT_EQ(differ, 0) << style;
  }
}

TEST(TrayIconFiles, namesAPictureByWhatItHoldsWritesItOnceAndKeepsOnlyTheRecentOnes) {
  test::TempDir dir;
  const QString folder = QString::fromStdString((dir / "tray").string());
  QDir().mkpath(folder);
  QFile(folder + "/qel-0123456789abcdef-symbolic.svg").open(QIODevice::WriteOnly);  // an earlier run's
  TrayIconFiles files(folder);
  EXPECT_FALSE(QFile::exists(folder + "/qel-0123456789abcdef-symbolic.svg"));
  const QString first = files.nameFor("<svg>1</svg>");
  EXPECT_TRUE(first.endsWith("-symbolic"));
  EXPECT_EQ(files.nameFor("<svg>1</svg>"), first);
  EXPECT_NE(files.nameFor("<svg>2</svg>"), first);
  QFile written(folder + "/" + first + ".svg");
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "<svg>1</svg>");
  // The first, shown again, stays while older ones go.
  for (std::size_t i = 0; i < TrayIconFiles::kKept + 5; ++i) {
    files.nameFor(QByteArray::number(qulonglong(i)));
    if (i % 8 == 0) files.nameFor("<svg>1</svg>");
  }
  EXPECT_TRUE(QFile::exists(folder + "/" + first + ".svg"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), qsizetype(TrayIconFiles::kKept));
  // Without a folder nothing is named.
  EXPECT_EQ(TrayIconFiles(QString()).nameFor("<svg/>"), "");
}

TEST_F(MenuBarOnABusTest, withoutTheWatcherItFallsBackToQtsTrayIcon) {
  ASSERT_TRUE(watcherUp);
  ASSERT_TRUE(menuBar->inTray());
  bus.stopMocks();
  EXPECT_TRUE(waitFor([this] { return trayIconOf(*menuBar) != nullptr; }));
  EXPECT_FALSE(menuBar->inTray());  // no host shows the item, and here no tray shows Qt's icon
  setLoad(0.42);
  settle();
  EXPECT_EQ(trayIconOf(*menuBar)->toolTip(), "42%");
}

}  // namespace
}  // namespace qel::test
