// Every view in every language: each page at the window's default and smallest size, the tray
// panel at its width, every settings tab and every sheet, on a machine at full stretch (a long
// processor name, the widest figures), and the states that bring texts of their own (a desktop
// without a battery, paused alerts, a network page with listening ports, an update on offer).
// No text may be cut (tests/Window/TextFit.hpp says what counts as cut). The panel in every
// language goes to the screenshot gallery; of the rest, German, Japanese and Russian, whose
// texts run widest and tallest.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "Qel/App/MainViews.hpp"
#include "Qel/History/InsightEngine.hpp"
#include "Qel/Kit/Buttons/TextButton.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/MenuBar/Panel/MenuBarPanel.hpp"
#include "Qel/MenuBar/Panel/MenuCell.hpp"
#include "Qel/MenuBar/Panel/MenuPanel.hpp"
#include "Qel/MenuBar/Panel/OpenButton.hpp"
#include "Qel/MenuBar/Panel/PanelBodyScroll.hpp"
#include "Qel/Sheets/Settings/SettingsSheet.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Window/SheetHost.hpp"
#include "tests/App/AfternoonWindow.hpp"
#include "tests/Pages/NetFixture.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/Window/TextFit.hpp"
#include "tests/Window/TextRecorder.hpp"
#include "tests/support/FeedServer.hpp"
#include "tests/support/Gallery.hpp"
#include "tests/support/HostedSheets.hpp"
#include "tests/support/InEveryLanguage.hpp"

using namespace qel;

namespace {

using Machine = test::BusyAfternoon::Machine;

class EveryLanguage : public test::InEveryLanguage {
 protected:
  // Every page in the main window at `size`.
  void checkPages(QSize size) {
    test::BusyAfternoon day(Machine::fullStretch);
    test::AfternoonWindow shown(day, size);
    QWidget& window = shown.window;
    for (Page page : allPages) {
      day.store->navigation().setPage(page);
      test::BusyAfternoon::settle();
      const auto cuts = test::cutTexts(window);
      EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << title(page).toStdString() << " at " << size.width()
                                << " × " << size.height() << test::listed(cuts);
      if (inGallery())
        test::writeShot(window, QString("%1-%2-%3x%4")
                                    .arg(QString::fromLatin1(rawValue(page)), code())
                                    .arg(size.width())
                                    .arg(size.height()));
    }
  }
};

}  // namespace

TEST_P(EveryLanguage, pagesFitTheDefaultWindow) { checkPages({1180, 780}); }

TEST_P(EveryLanguage, pagesFitTheSmallestWindow) { checkPages({1040, 700}); }

// The GPU page says where the GPU's memory is: unknown without a reading, the computer's for a GPU
// built into the processor, its own for a card.
TEST_P(EveryLanguage, gpuPageFitsEachKindOfGpu) {
  test::BusyAfternoon day(Machine::fullStretch);
  test::AfternoonWindow shown(day, {1040, 700});
  day.store->navigation().setPage(Page::gpu);
  const std::pair<const char*, std::optional<GPUSample>> kinds[] = {
      {"integrated", GPUSample{.util = 0.31, .memory = 900ull << 20, .sharesSystemMemory = true}},
      {"card", GPUSample{.util = 0.31, .memory = 3ull << 30, .cores = 28, .memoryTotal = 8ull << 30}},
      {"none", std::nullopt}};
  for (const char* appearance : {"light", "dark"}) {
    test::useAppearance(appearance);
    for (const auto& [kind, gpu] : kinds) {
      Snapshot s;
      s.mem = day.store->live().mem();
      s.gpu = gpu;
      day.store->apply(s);
      test::BusyAfternoon::settle();
      const auto cuts = test::cutTexts(shown.window);
      EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << kind << ", " << appearance << test::listed(cuts);
      if (inGallery() || code() == "en")
        test::writeShot(shown.window, QString("gpu-%1-%2-%3-1040x700").arg(kind, code(), appearance));
    }
  }
}

// What a metric tile writes, as drawn.
std::vector<test::DrawnText> drawnBy(const MenuCell* cell) {
  test::TextRecorder recorder(cell->size());
  const_cast<MenuCell*>(cell)->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
  return recorder.texts();
}

// Where each metric tile writes its big figure, from the top of its tile.
std::vector<double> valueLines(const PanelCard& card) {
  std::vector<double> out;
  for (const MenuCell* cell : card.findChildren<MenuCell*>()) {
    double at = -1;
    for (const auto& t : drawnBy(cell))
      if (t.text == cell->value()) at = t.origin.y();
    out.push_back(at);
  }
  return out;
}

// All a metric tile writes, for a message.
std::string saidBy(const MenuCell* cell) {
  std::string out;
  for (const auto& t : drawnBy(cell)) out += (out.empty() ? "" : " / ") + t.text.toStdString();
  return out;
}

// The tray panel of `day`'s store, each of its lines whole and in its place.
void checkPanel(test::BusyAfternoon& day, const QString& code, const QString& shot) {
  PanelCard card;
  auto* panel = new MenuPanel(viewContext(*day.store), {});
  card.layout()->addWidget(panel);
  card.adjustSize();
  card.resize(card.width(), card.layout()->sizeHint().height());  // all of it, however short the test screen
  card.show();
  test::BusyAfternoon::settle();
  const auto cuts = test::cutTexts(card);
  EXPECT_TRUE(cuts.empty()) << code.toStdString() << ", " << shot.toStdString() << test::listed(cuts);

  // The footer is one row: "Open Qel" at its end, not on a line of its own.
  const auto* open = card.findChild<OpenButton*>();
  ASSERT_NE(open, nullptr);
  for (const auto* button : open->parentWidget()->findChildren<TextButton*>())
    EXPECT_NEAR(button->geometry().center().y(), open->geometry().center().y(), 2)
        << code.toStdString() << ": \"" << button->text().toStdString() << "\" and \"" << open->text().toStdString()
        << "\" on two rows";

  // The tiles of a grid row show their figures on one line, whichever line their extras take.
  const auto lines = valueLines(card);
  ASSERT_EQ(lines.size(), 4u);
  const auto cells = panel->findChildren<MenuCell*>();
  for (std::size_t row : {0u, 2u})
    EXPECT_NEAR(lines[row], lines[row + 1], 0.5) << code.toStdString() << ", " << shot.toStdString() << ": "
                                                 << saidBy(cells.at(int(row))) << " | " << saidBy(cells.at(int(row) + 1));
  test::writeShot(card, shot);
}

TEST_P(EveryLanguage, panelFits) {
  {
    test::BusyAfternoon day(Machine::fullStretch);
    ASSERT_TRUE(day.connectDevices(test::BusyAfternoon::deskDevices()));
    for (const char* appearance : {"light", "dark"}) {
      test::useAppearance(appearance);
      checkPanel(day, code(), QString("panel-%1-%2").arg(code(), appearance));
    }
  }
  test::useAppearance("light");
  // A desktop's words: no battery, no graphics reading (the disk's free space instead), the
  // processes' sum for want of a power meter; and the alerts paused till a time of day.
  test::BusyAfternoon desktop(Machine::desktop);
  desktop.store->alerts().setMutedUntil(desktop.clock.now() + std::chrono::hours(1));
  checkPanel(desktop, code(), QString("panel-desktop-%1-light").arg(code()));

  // As the figures grow to the widest they can read, nothing moves: the tiles keep their lines.
  PanelCard card;
  card.layout()->addWidget(new MenuPanel(viewContext(*desktop.store), {}));
  card.adjustSize();
  card.show();
  test::BusyAfternoon::settle();
  const auto before = valueLines(card);
  Snapshot widest;
  widest.tick = desktop.store->live().tick() + 1;
  widest.cpu = CPUSample{.total = 1, .user = 0.9, .system = 0.1, .perCore = {1, 1, 1, 1, 1, 1, 1, 1}};
  widest.mem = MemSample{.total = 128ull << 30, .app = 120ull << 30, .wired = 8ull << 30, .pressure = 100};
  widest.load = 99.99;
  widest.netDown = 999.9 * 1048576.0;
  widest.netUp = 999.9 * 1048576.0;
  desktop.store->apply(widest);
  test::BusyAfternoon::settle();
  EXPECT_EQ(valueLines(card), before) << code().toStdString();
  const auto cuts = test::cutTexts(card);
  EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", at the widest figures" << test::listed(cuts);
}

// The tray panel as it opens on a short screen from a tray at its top or its bottom, with the
// card's shadow margin or without one (no compositor): the sections end between two rows as
// they rest at their top, and no scroll bar lies on their lines, at rest or while they scroll.
TEST_P(EveryLanguage, panelFitsAShortScreen) {
  test::BusyAfternoon day(Machine::fullStretch);
  ASSERT_TRUE(day.connectDevices(test::BusyAfternoon::deskDevices()));
  for (const char* appearance : {"light", "dark"}) {
    if (std::string_view(appearance) == "dark" && !inGallery()) break;
    test::useAppearance(appearance);
    for (QSize screen : {QSize(1280, 720), QSize(1040, 700)}) {
      for (const bool trayOnTop : {true, false}) {
        for (const bool translucent : {true, false}) {
          PanelCard card;
          auto* panel = new MenuPanel(viewContext(*day.store), {});
          card.layout()->addWidget(panel);
          card.adjustSize();
          const QRectF tray(screen.width() - 24, trayOnTop ? 0 : screen.height() - 24, 24, 24);
          const QRectF visible(0, trayOnTop ? 24 : 0, screen.width(), screen.height() - 24);
          const PanelPlacement at = MenuBarPanel::place(card, tray, visible, tray.center(), translucent);
          card.resize(at.content.size().toSize());
          card.show();
          test::BusyAfternoon::settle();
          const QString where = QString("%1 × %2, the tray at the %3%4")
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .arg(trayOnTop ? "top" : "bottom")
                                    .arg(translucent ? "" : ", no compositor");
          QScrollBar* bar = panel->findChild<PanelBodyScroll*>()->verticalScrollBar();  // around the sections
          ASSERT_GT(bar->maximum(), 0) << where.toStdString() << ": it scrolls there";
          auto cuts = test::cutTexts(card, test::Scrolled::asItStands);
          EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << appearance << ", the panel on a screen of "
                                    << where.toStdString() << test::listed(cuts);
          if ((inGallery() || code() == "en") && trayOnTop && translucent)
            test::writeShot(card, QString("panel-short-%1-%2-%3x%4")
                                      .arg(code(), appearance)
                                      .arg(screen.width())
                                      .arg(screen.height()));
          // Scrolling flashes the bars of every other scroll area; here none shows.
          bar->setValue(bar->maximum() / 2);
          test::BusyAfternoon::settle();
          EXPECT_FALSE(bar->isVisibleTo(&card)) << where.toStdString();
          cuts = test::cutTexts(card);
          EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << appearance << ", the panel scrolled on a screen of "
                                    << where.toStdString() << test::listed(cuts);
          if (inGallery() && trayOnTop && translucent)
            test::writeShot(card, QString("panel-short-scrolled-%1-%2-%3x%4")
                                      .arg(code(), appearance)
                                      .arg(screen.width())
                                      .arg(screen.height()));
        }
      }
    }
  }
}

// The network page as it is with apps online and ports listening, at both sizes; and with no app
// online while per-app traffic is read.
TEST_P(EveryLanguage, networkPageFits) {
  test::NetStore net;
  net.build(test::netAfternoon(), test::netAfternoonPorts());
  net.apply(test::netAfternoon(), {{"enp3s0", "192.168.1.20"}, {"wlp2s0", "192.168.1.34"}}, 2.95e6, 0.93e6);
  net.store->navigation().setPage(Page::net);
  net.loadPorts();
  Updater updater(net.defaults, {});
  ViewRegistry registry;
  registerMainViews(registry, updater);
  const auto check = [&](QSize size, const QString& state) {
    RootView root(viewContext(*net.store), registry);
    root.resize(size);
    root.show();
    test::BusyAfternoon::settle();
    const auto cuts = test::cutTexts(root);
    EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", network page " << state.toStdString() << " at "
                              << size.width() << " × " << size.height() << test::listed(cuts);
    if (code() == "ru" || code() == "ja")
      test::writeShot(root, QString("net-%1-%2-%3x%4").arg(state, code()).arg(size.width()).arg(size.height()));
  };
  for (QSize size : {QSize(1180, 780), QSize(1040, 700)}) check(size, "ports");

  net.build({}, test::netAfternoonPorts());
  net.apply({}, {{"enp3s0", "192.168.1.20"}}, 1.2e3, 0.4e3);
  net.store->navigation().setPage(Page::net);
  net.loadPorts();
  check({1040, 700}, "quiet");

  // Run as root, and with an lsof that didn't answer in time: the panel's own words for each.
  const std::pair<const char*, PortReading> readings[] = {
      {"root", {.ports = test::netAfternoonPorts(), .everyUser = true}},
      {"lsof-late", {.failure = PortReading::Failure::timedOut}},
  };
  for (const auto& [state, reading] : readings) {
    net.build(test::netAfternoon(), reading);
    net.apply(test::netAfternoon(), {{"enp3s0", "192.168.1.20"}}, 2.95e6, 0.93e6);
    net.store->navigation().setPage(Page::net);
    net.loadPorts();
    for (const char* appearance : {"light", "dark"}) {
      test::useAppearance(appearance);
      RootView root(viewContext(*net.store), registry);
      root.resize(1040, 700);
      root.show();
      test::BusyAfternoon::settle();
      const auto cuts = test::cutTexts(root);
      EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", network page " << state << test::listed(cuts);
      if (inGallery() || code() == "en")
        test::writeShot(root, QString("net-%1-%2-%3").arg(state, code(), appearance));
    }
    test::useAppearance("light");
  }
}

// Memory tight on a machine with neither zswap, zram nor swap: the memory page, the overview's
// status and the replay say what such a machine does, and the replay sheet, where no key could be
// grabbed, how to ask for it instead. In the smallest window the advice card leaves the overview's
// column less room than all it holds.
TEST_P(EveryLanguage, tightMemoryWithoutSwapAndNoReplayKeyFit) {
  test::BusyAfternoon day;
  Store& store = *day.store;
  Snapshot s;
  s.cpu = CPUSample{.total = 0.3, .user = 0.2, .system = 0.1, .perCore = {0.4, 0.3, 0.3, 0.2, 0.4, 0.3, 0.2, 0.3}};
  s.procs = store.processes().procs();
  // Compressing, swapping, then neither: each state's words fit; the last is shown.
  for (const auto& [compressed, swapped] : {std::pair{1ull << 30, 0ull}, {0ull, 1ull << 29}, {0ull, 0ull}}) {
    s.tick = store.live().tick() + 1;
    s.mem = MemSample{.total = 16ull << 30, .app = 11ull << 30, .wired = 2ull << 30, .compressed = compressed,
                      .pressure = 72, .swapUsed = swapped};
    store.apply(s);
    for (const QSize size : {QSize(1180, 780), QSize(1040, 700)}) {
      test::AfternoonWindow shown(day, size);
      for (Page page : {Page::overview, Page::mem}) {
        store.navigation().setPage(page);
        test::BusyAfternoon::settle();
        const auto cuts = test::cutTexts(shown.window);
        EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << title(page).toStdString() << " at "
                                  << size.width() << " × " << size.height() << ", compressed " << compressed
                                  << ", swapped " << swapped << test::listed(cuts);
      }
    }
  }
  for (const char* appearance : {"light", "dark"}) {
    if (std::string_view(appearance) == "dark" && !inGallery() && code() != "en") break;
    test::useAppearance(appearance);
    if (inGallery() || code() == "en") {
      test::AfternoonWindow shown(day, {1180, 780});
      for (Page page : {Page::overview, Page::mem}) {
        store.navigation().setPage(page);
        test::BusyAfternoon::settle();
        test::writeShot(shown.window,
                        QString("tight-%1-%2-%3").arg(QString::fromLatin1(rawValue(page)), code(), appearance));
      }
    }

    Updater updater(day.defaults, {});
    ViewRegistry registry;
    registerMainViews(registry, updater);
    registry.setReplayKeyProblem([] { return QStringLiteral("This desktop doesn't let Qel listen for the key."); });
    QWidget owner;
    owner.resize(Window::leastWidth, Window::leastHeight);
    owner.show();
    SheetHost host(day.context(), registry, &owner);
    InsightEngine engine;
    for (int t = 0; t < int(InsightEngine::kFrames); ++t)
      engine.ingest(day.clock.now() - std::chrono::seconds(59 - t), 0.3, s.mem, 0, s.procs, std::nullopt);
    store.navigation().setIncident(engine.analyze(day.clock.now()));
    test::BusyAfternoon::settle();
    ASSERT_TRUE(host.sheet());
    const auto cuts = test::cutTexts(*host.sheet());
    EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", the replay without a key" << test::listed(cuts);
    if (inGallery() || code() == "en")
      test::writeWindowShot(*host.sheet(), QString("incident-nokey-%1-%2").arg(code(), appearance));
    store.navigation().setIncident(std::nullopt);
    test::BusyAfternoon::settle();
  }
  test::useAppearance("light");
}

// An update on offer beside the tabs: its version reads whole, and no tab runs under it.
TEST_P(EveryLanguage, topBarWithAnUpdateFits) {
  test::FeedServer server(test::feed(
      "<item><u:version>0.3.0-beta.2</u:version><u:shortVersionString>0.3.0 Beta 2</u:shortVersionString>"
      "<u:channel>beta</u:channel><link>https://example.org/get</link></item>"));
  test::BusyAfternoon day(Machine::fullStretch);
  day.defaults.set(Updater::betaKey, true);
  Updater::Options o;
  o.feed = server.url();
  o.running = AppVersion::parse("0.2.0");
  o.shortDelay = std::chrono::hours(1);
  Updater updater(day.defaults, o);
  updater.checkInBackground();
  QElapsedTimer waited;
  waited.start();
  while (!updater.available() && waited.elapsed() < 10'000) QApplication::processEvents(QEventLoop::AllEvents, 25);
  ASSERT_TRUE(updater.available());
  ViewRegistry registry;
  registerMainViews(registry, updater);
  for (QSize size : {QSize(1180, 780), QSize(1040, 700)}) {
    QWidget window;
    window.resize(size);
    auto* root = new RootView(day.context(), registry, &window);
    root->setGeometry(window.rect());
    window.show();
    test::BusyAfternoon::settle();
    const auto cuts = test::cutTexts(window);
    EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", an update on offer at " << size.width() << " × "
                              << size.height() << test::listed(cuts);
    if (inGallery())
      test::writeShot(window, QString("update-%1-%2x%3").arg(code()).arg(size.width()).arg(size.height()));
  }
}

TEST_P(EveryLanguage, settingsFit) {
  test::BusyAfternoon day(Machine::fullStretch);
  Updater updater(day.defaults, {});
  for (const char* appearance : {"light", "dark"}) {
    if (std::string_view(appearance) == "dark" && !inGallery()) break;
    test::useAppearance(appearance);
    for (const auto& tab : kSettingsTabs) {
      day.store->navigation().setSettingsTab(tab.id);
      SettingsSheet sheet(
          viewContext(*day.store), SettingsServices{updater, [] { return QString(); }, [](const QString&) { return true; }});
      sheet.show();
      test::BusyAfternoon::settle();
      const auto cuts = test::cutTexts(sheet);
      EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << tab.id << test::listed(cuts);
      if (inGallery()) test::writeShot(sheet, QString("settings-%1-%2-%3").arg(code(), tab.id, appearance));
    }
  }
}

// The replay of a minute whose first second was its busiest: the headline names the process and
// how long ago, in the longest figures it holds.
Incident peakAMinuteAgo(Date now, const std::string& name) {
  InsightEngine engine;
  for (int t = 0; t < int(InsightEngine::kFrames); ++t) {
    ProcInfo p{.pid = 4242, .name = name, .cpu = t == 0 ? 780.0 : 40.0, .mem = 900ull << 20};
    engine.ingest(now - std::chrono::seconds(59 - t), t == 0 ? 1.0 : 0.3, {.pressure = 40}, 0, {p}, std::nullopt);
  }
  return engine.analyze(now);
}

TEST_P(EveryLanguage, sheetsFit) {
  test::BusyAfternoon day(Machine::fullStretch);
  Store& store = *day.store;
  test::HostedSheets sheets(day);  // over the window at its smallest
  auto every = sheets.everySheet(store);
  for (const char* name : {"python3", "firefox-esr"})
    every.emplace_back(std::string("replay of ") + name + " a minute ago",
                       [&store, name] { store.navigation().setIncident(peakAMinuteAgo(store.clock().now(), name)); });
  for (const auto& [name, open] : every) {
    open();
    test::BusyAfternoon::settle();
    ASSERT_TRUE(sheets.host.sheet()) << name;
    const auto cuts = test::cutTexts(*sheets.host.sheet());
    EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << name << test::listed(cuts);
    sheets.closeAll(store);
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesGallery, EveryLanguage, test::kEveryLanguage, test::languageName);
