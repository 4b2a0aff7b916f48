// The energy page on the recorded laptop and on a machine without a battery, its lists of what
// keeps the computer awake and of the runtime each app costs, and the device batteries.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScrollArea>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/Widgets/BaselineRow.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Charts/BatteryGauge.hpp"
#include "Qel/Kit/Widgets/InfoRow.hpp"
#include "Qel/Kit/Widgets/PageHead.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Kit/Widgets/SquareFit.hpp"
#include "Qel/Pages/Energy/DeviceBatteries.hpp"
#include "Qel/Pages/Energy/EnergyPage.hpp"
#include "Qel/Pages/Energy/EnergyRing.hpp"
#include "Qel/Pages/Energy/EnergyRingGeometry.hpp"
#include "Qel/Pages/RollingFigure.hpp"
#include "Qel/Pages/SectionTitle.hpp"
#include "Qel/Pages/StatItem.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Window/RootView.hpp"
#include "tests/Pages/LaptopFixture.hpp"
#include "tests/Window/TextFit.hpp"
#include "tests/Window/TextRecorder.hpp"
#include "tests/support/ShownText.hpp"

using namespace qel;
using namespace qel::test;

namespace {

// The page's headline figure.
QString figure(const EnergyPage& page) {
  const auto& runs = page.findChild<PageHead*>()->figure()->runs();
  return runs.empty() ? QString() : runs[0].text;
}

// An information row's value, at its trailing end.
QString valueOf(const InfoRow* row) { return row->findChild<PlainLabel*>(QStringLiteral("value"))->text(); }

// The charger's figures, in the rows that show while it is connected.
std::vector<QString> chargerFigures(const EnergyPage& page) {
  std::vector<QString> out;
  for (auto* row : sectionUnder(page, "Charger")->findChildren<InfoRow*>())
    if (row->isVisibleTo(&page)) out.push_back(valueOf(row));
  return out;
}

// The note the keep-awake card shows in place of its rows; null while rows show.
QLabel* wakeNote(const EnergyPage& page) {
  for (const char* start : {"Nothing is preventing sleep", "What is preventing sleep"})
    if (QLabel* note = labelStartingWith(page, start)) return note;
  return nullptr;
}

// The page's keep-awake rows, top to bottom.
std::vector<WakeRow*> wakeRows(const EnergyPage& page) {
  const auto rows = page.findChildren<WakeRow*>();
  return {rows.begin(), rows.end()};
}
// A keep-awake row's name, its first line, and its Details button (null when it has none).
QString nameOf(const WakeRow* row) { return row->findChild<PlainLabel*>(QStringLiteral("processName"))->text(); }
DetailsButton* detailsOf(const WakeRow* row) { return row->findChild<DetailsButton*>(); }

// The legend's names, in the order the legend lists them.
std::vector<PlainLabel*> legendNames(const EnergyPage& page) {
  const auto names = page.findChild<QWidget*>(QStringLiteral("energyLegend"))->findChildren<PlainLabel*>();
  return {names.begin(), names.end()};
}
// What the runtime card holds.
QWidget* runtimeCard(const EnergyPage& page) { return page.findChild<QWidget*>(QStringLiteral("runtimePanel")); }

std::vector<QString> labels(QWidget* root) {
  std::vector<QString> out;
  for (auto* l : root->findChildren<PlainLabel*>())
    if (l->isVisibleTo(root)) out.push_back(l->text());
  return out;
}
bool shows(QWidget* root, const QString& text) {
  const auto all = labels(root);
  return std::find(all.begin(), all.end(), text) != all.end();
}

BTDevice device(std::string name, int percent) { return {name, name, percent, BTDevice::Kind::unknown}; }

}  // namespace

TEST(EnergyRules, topProcessesAndTheLineUnderTheFigure) {
  std::map<std::int32_t, std::vector<double>> energy{{1, {1, 1}}, {2, {5}},    {3, {0.5}}, {4, {2, 2}},
                                                     {5, {3}},    {6, {0.1}},  {7, {4}}};
  EXPECT_EQ(energyTopPids(energy), (std::vector<std::int32_t>{2, 4, 7, 5, 1}));
  EXPECT_EQ(energyTopPids({{9, {1}}, {3, {1}}}), (std::vector<std::int32_t>{3, 9}));  // ties keep pid order
  EXPECT_TRUE(energyTopPids({}).empty());
  EXPECT_EQ(energyTopPids({{1, {NAN, 1}}, {2, {0.5}}}), (std::vector<std::int32_t>{1, 2}));

  EXPECT_EQ(powerNote(12.0), "Whole-computer power, measured by the battery.");
  EXPECT_EQ(powerNote(std::nullopt), "Measured energy isn't available. This is estimated from CPU usage.");
  EXPECT_EQ(energyName({{4, "tracker"}}, 4), "tracker");
  EXPECT_EQ(energyName({{4, ""}}, 4), "Process 4");
  EXPECT_EQ(energyName({}, 77), "Process 77");

  // A program's workers share its name: each is told apart by its pid, which stays when the
  // name is cut; a name only one of them has stays as it is.
  const std::map<std::int32_t, std::string> workers{{1, "python3.11"}, {2, "firefox"}, {3, "python3.11"}, {5, ""}};
  EXPECT_EQ(energyLegend(workers, {1, 2, 3, 4, 5}),
            (std::vector<EnergyLegendEntry>{{"python3.11 (PID 1)", " (PID 1)"}, {"firefox", ""},
                                            {"python3.11 (PID 3)", " (PID 3)"}, {"Process 4", ""}, {"Process 5", ""}}));
}

TEST(EnergyRules, batteryAndChargerWords) {
  const auto desktop = batteryTexts({});
  EXPECT_EQ(desktop.charge, "No battery");
  EXPECT_EQ(desktop.source, "On AC power");
  EXPECT_EQ(desktop.runtimeNote, "");

  BatterySample b{.present = true, .percent = 63, .onAC = true, .charging = true,
                  .charger = {.adapterWatts = 96.4, .inputWatts = {}, .chargingWatts = 12.26}};
  auto t = batteryTexts(b);
  EXPECT_EQ(t.runtimeNote, "63%, charging");
  EXPECT_EQ((std::vector<std::string>{t.adapter, t.input, t.charging}),
            (std::vector<std::string>{"96 W", "Unavailable", "12.3 W"}));
  EXPECT_EQ(t.health, "Unavailable");
  EXPECT_EQ(t.cycles, "Unavailable");
  b.charging = false;
  b.onAC = false;
  t = batteryTexts(b);
  EXPECT_EQ(t.charging, "Not charging");
  EXPECT_EQ(t.source, "On battery");
  EXPECT_EQ(t.runtimeNote, "63%");
  b.charger.adapterWatts = INFINITY;
  EXPECT_EQ(batteryTexts(b).adapter, "Unavailable");
}

TEST(EnergyRules, wakeRowNamesAHolderWithoutItsProcess) {
  const auto gone = wakeRowFacts({4242, "", "", false}, std::nullopt);
  EXPECT_EQ(gone.name, "Process 4242");
  EXPECT_FALSE(gone.published);
  EXPECT_EQ(gone.detail, "Keeps the computer awake when idle or with the lid closed");
  EXPECT_EQ(wakeRowFacts({7, "mpv", "", true}, std::nullopt).name, "mpv");
  ProcInfo p = PageTest::proc(7, "mpv-player", 0);
  const auto shown = wakeRowFacts({7, "mpv", "Video", true}, p);
  EXPECT_EQ(shown.name, "mpv-player");
  EXPECT_EQ(shown.detail, "Keeping the display on");
  EXPECT_TRUE(shown.published);
}

TEST(DeviceBatteryRules, onlyReadingsInRangeAreShown) {
  const auto shown = deviceReadings({device("a", -1), device("b", 0), device("c", 100), device("d", 101)});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name, "b");
  EXPECT_EQ(shown[1].name, "c");
}

class EnergyPageLaptop : public LaptopPageTest {};

TEST_F(EnergyPageLaptop, figuresMatchTheRecordedMachine) {
  useLaptop(12);  // ten seconds of draw make a forecast
  const ViewContext c = viewContext(*store);
  EnergyPage page{c.live, c.processes, c.insights, c.navigation, c.navigator};
  page.resize(1100, 720);
  page.show();
  settle();

  // On AC nothing measures the whole draw, so the figure is the processes' estimate.
  EXPECT_FALSE(store->live().power());
  EXPECT_EQ(figure(page), QStringLiteral("8.6"));
  EXPECT_EQ(page.findChild<PageHead*>()->subLabel()->text(),
            QStringLiteral("Measured energy isn't available. This is estimated from CPU usage."));
  EXPECT_EQ(statFigure(page, "chargeStat"), QStringLiteral("61%"));
  EXPECT_EQ(statFigure(page, "powerStat"), QStringLiteral("On AC power"));
  EXPECT_EQ(statFigure(page, "thermalStat"), QStringLiteral("Warm"));

  EXPECT_TRUE(sectionUnder(page, "Charger")->isVisible());
  EXPECT_EQ(chargerFigures(page), (std::vector<QString>{"65 W", "50.0 W", "33.8 W"}));
  EXPECT_TRUE(shows(runtimeCard(page), QStringLiteral("90%")));
  EXPECT_TRUE(shows(runtimeCard(page), QStringLiteral("187")));
  EXPECT_EQ(headingOf(page, "Runtime")->runs()[1].text, QStringLiteral("61%, charging"));
  EXPECT_EQ(headingOf(page, "Preventing sleep")->runs()[1].text, QStringLiteral("2 processes"));

  // The legend names the five hungriest, hungriest first.
  std::vector<QString> legend;
  for (auto* l : legendNames(page)) legend.push_back(l->text());
  EXPECT_EQ(legend, (std::vector<QString>{"firefox-esr", "Isolated Web Content", "gnome-shell", "code", "pipewire"}));
  auto* ring = page.findChild<EnergyRing*>();
  // Its wedges stack the same five, in the legend's order.
  const QImage first = ring->grab().toImage();
  QWidget plain;  // under a plain window, as the page is
  EnergyRing same(store->live(), &plain);
  same.resize(ring->size());
  same.refresh({2101, 2102, 2103, 2104, 2105});
  EXPECT_EQ(same.grab().toImage(), first);
  // The ring's wedges are drawn again only when they change, not on every paint.
  const int drawn = ring->drawings();
  EXPECT_GE(drawn, 1);
  EXPECT_EQ(ring->grab().toImage(), first);
  EXPECT_EQ(ring->drawings(), drawn);
  ring->resize(ring->size() + QSize(20, 20));
  ring->grab();
  EXPECT_EQ(ring->drawings(), drawn + 1);

  // The video holds only the display; the backup's process is not published, so no Details.
  ASSERT_EQ(wakeRows(page).size(), 2u);
  EXPECT_EQ(nameOf(wakeRows(page)[0]), QStringLiteral("firefox-esr"));
  EXPECT_FALSE(wakeNote(page));
  ASSERT_NE(detailsOf(wakeRows(page)[0]), nullptr);
  EXPECT_EQ(nameOf(wakeRows(page)[1]), QStringLiteral("Process 4242"));
  EXPECT_EQ(detailsOf(wakeRows(page)[1]), nullptr);
  detailsOf(wakeRows(page)[0])->click();
  EXPECT_EQ(store->navigation().detailPID(), std::optional<std::int32_t>(2101));
  // Both rows show without scrolling.
  EXPECT_GE(wakeRows(page)[1]->geometry().bottom(), wakeRows(page)[0]->geometry().bottom());
  EXPECT_LE(wakeRows(page)[1]->geometry().bottom(), wakeRows(page)[1]->parentWidget()->parentWidget()->height());

  // A row of the runtime list opens that app's details; it never quits anything.
  const auto forecast = store->insights().runtimeForecast();
  ASSERT_TRUE(forecast);
  const auto gains = runtimeCard(page)->findChildren<GainRow*>();
  ASSERT_EQ(gains.size(), forecast->gains.size());
  ASSERT_FALSE(gains.empty());
  store->navigation().setDetailPID(std::nullopt);
  gains.back()->click();
  EXPECT_EQ(store->navigation().detailPID(), std::optional<std::int32_t>(forecast->gains.back().pid));
  EXPECT_TRUE(shows(runtimeCard(page), QStringLiteral("If you unplugged now, about")));

  const auto* devices = page.findChild<DeviceBatteries*>();
  const auto rings = devices->findChildren<DeviceBatteryRing*>();
  ASSERT_EQ(rings.size(), 3);
  EXPECT_TRUE(devices->isVisible());
  EXPECT_FALSE(devices->findChild<QScrollArea*>()->isVisible());
  EXPECT_EQ(rings[1]->findChild<BatteryGauge*>()->chargeColor(), Palette::strain());  // 15 % is low
  EXPECT_EQ(rings[1]->accessibleDescription(), QStringLiteral("Ergo Keyboard battery low"));
  EXPECT_EQ(rings[2]->findChild<BatteryGauge*>()->chargeColor(), Palette::batteryGreen());
}

// A desktop without a battery whose hungriest processes go by long names, as build and test
// machines' do, sampled for a few seconds.
class EnergyPageDesktop : public PageTest {
 protected:
  static constexpr const char* kLongNames[] = {"fuzz_LsofOutputParser", "binary_backend_service",
                                               "kworker/7:0-mm_percpu_wq", "fuzz_ChargeHistory",
                                               "process_api_gateway"};

  void sampleBusyDesktop() {
    for (int t = 0; t < 5; ++t) {
      Snapshot s;
      for (int i = 0; i < 5; ++i) s.procs.push_back(proc(100 + i, kLongNames[i], 20 - i, 2.0 - 0.3 * i));
      store->apply(s);
    }
  }

  // Shows the energy page in the main window at its smallest size, in `language`, and hands the
  // window to `look`.
  void atTheSmallestWindow(const char* language, const std::function<void(RootView&)>& look) {
    Loc::set(language, nullptr);
    atSmallestWindow(Page::energy, look);
    Loc::set("en", nullptr);
    settle();
  }

  // What the energy page cuts there.
  std::vector<std::string> cutsAtTheSmallestWindow(const char* language) {
    std::vector<std::string> cuts;
    atTheSmallestWindow(language, [&](RootView& root) {
      cuts = cutTexts(root);
      for (const QString& clipped : clippedWidgets(&root)) cuts.push_back(clipped.toStdString());
    });
    return cuts;
  }
};

TEST_F(EnergyPageDesktop, aComputerWithoutABatterySaysSo) {
  Snapshot s;
  s.procs = {proc(10, "make", 80, 3.456)};
  store->apply(s);
  const ViewContext c = viewContext(*store);
  EnergyPage page{c.live, c.processes, c.insights, c.navigation, c.navigator};
  page.resize(1100, 720);
  page.show();
  settle();
  EXPECT_EQ(figure(page), QStringLiteral("3.5"));
  EXPECT_EQ(statFigure(page, "chargeStat"), QStringLiteral("No battery"));
  EXPECT_EQ(statFigure(page, "powerStat"), QStringLiteral("On AC power"));
  EXPECT_FALSE(sectionUnder(page, "Charger")->isVisible());
  EXPECT_EQ(labels(runtimeCard(page)), (std::vector<QString>{"This computer has no battery"}));
  EXPECT_EQ(headingOf(page, "Runtime")->runs()[1].text, QString());
  EXPECT_EQ(headingOf(page, "Preventing sleep")->runs()[1].text, QString());
  EXPECT_TRUE(wakeRows(page).empty());
  EXPECT_TRUE(wakeNote(page));
  EXPECT_FALSE(page.findChild<DeviceBatteries*>()->isVisible());  // no device: no room taken

  // When the system can't say who prevents sleep, the card doesn't claim that nothing does.
  s.slow = true;
  s.wake = std::nullopt;
  store->apply(s);
  settle();
  ASSERT_TRUE(wakeNote(page));
  EXPECT_EQ(wakeNote(page)->text(), QStringLiteral("What is preventing sleep can't be read on this computer."));
}

TEST_F(EnergyPageDesktop, sevenDevicesScrollSixDoNot) {
  DeviceBatteries section;
  std::vector<BTDevice> devices;
  for (int i = 0; i < 6; ++i) devices.push_back(device("Device " + std::to_string(i), 10 * i + 5));
  section.setDevices(devices);
  section.resize(220, 400);
  section.show();
  settle();
  const auto rings = section.findChildren<DeviceBatteryRing*>();
  auto* scroller = section.findChild<QScrollArea*>();
  EXPECT_EQ(rings.size(), 6);
  EXPECT_FALSE(scroller->isVisible());
  EXPECT_EQ(rings[3]->pos().y(), rings[4]->pos().y());  // the second row
  EXPECT_GT(rings[3]->pos().y(), rings[0]->pos().y());

  devices.push_back(device("Device 6", 50));
  section.setDevices(devices);
  settle();
  EXPECT_EQ(section.findChildren<DeviceBatteryRing*>().size(), 7);
  EXPECT_TRUE(scroller->isVisible());
  EXPECT_EQ(scroller->height(), 182);
  EXPECT_EQ(scroller->toolTip(), QStringLiteral("Scroll to see more devices."));
  EXPECT_GT(scroller->widget()->sizeHint().height(), 182);  // the third row is out of sight

  section.setDevices({device("Gone", -1)});
  settle();
  EXPECT_FALSE(section.isVisible());
}

TEST_F(EnergyPageDesktop, theSmallestWindowCutsNothingInAnyLanguage) {
  // Without a battery the runtime card holds one sentence, which in some languages is wider than
  // the card: it wraps rather than widen the column past the window's edge.
  Fonts::load();
  sampleBusyDesktop();
  for (const auto& language : Loc::languages) {
    const std::string code(language.code);
    const auto cuts = cutsAtTheSmallestWindow(code.c_str());
    EXPECT_TRUE(cuts.empty()) << code << listed(cuts);
  }
}

TEST_F(EnergyPageDesktop, aLongLegendNameEndsInAnEllipsisWithTheWholeNameInItsTip) {
  sampleBusyDesktop();
  atTheSmallestWindow("en", [&](RootView& root) {
    auto* page = root.findChild<EnergyPage*>();
    ASSERT_NE(page, nullptr);
    const auto names = legendNames(*page);
    ASSERT_EQ(names.size(), 5u);
    for (std::size_t k = 0; k < names.size(); ++k) {
      PlainLabel* name = names[k];
      const QString whole = QString::fromLatin1(kLongNames[k]);
      EXPECT_EQ(name->text(), whole);
      // All of the label shows: its entry leaves it its whole width.
      EXPECT_TRUE(name->parentWidget()->rect().contains(name->geometry())) << whole.toStdString();
      const QString drawn = name->shownText();
      EXPECT_LE(name->fontMetrics().horizontalAdvance(drawn), name->contentsRect().width()) << whole.toStdString();
      if (drawn != whole) {
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
        name->grab();  // the tip is set as the name is drawn
        EXPECT_TRUE(name->toolTip().contains(whole)) << name->toolTip().toStdString();
      }
    }
    // The longest is cut.
    EXPECT_NE(names[2]->shownText(), QString::fromLatin1(kLongNames[2]));
  });
}

TEST_F(EnergyPageDesktop, workersOfOneProgramAreToldApartInTheLegendEvenWhenCut) {
  for (int t = 0; t < 5; ++t) {
    Snapshot s;
    for (int i = 0; i < 5; ++i) s.procs.push_back(proc(22851 + i, kLongNames[1], 20 - i, 2.0 - 0.3 * i));
    store->apply(s);
  }
  atTheSmallestWindow("en", [&](RootView& root) {
    auto* page = root.findChild<EnergyPage*>();
    ASSERT_NE(page, nullptr);
    const auto names = legendNames(*page);
    ASSERT_EQ(names.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
      PlainLabel* name = names[k];
      const QString pid = QStringLiteral(" (PID %1)").arg(22851 + int(k));
      EXPECT_EQ(name->text(), QString::fromLatin1(kLongNames[1]) + pid);
      const QString drawn = name->shownText();
      EXPECT_TRUE(drawn.endsWith(QChar(0x2026) + pid)) << drawn.toStdString();  // the name is cut, not the pid
      EXPECT_LE(name->fontMetrics().horizontalAdvance(drawn), name->contentsRect().width()) << drawn.toStdString();
    }
  });
}

TEST_F(EnergyPageDesktop, theTimesBesideTheRingStandClearOfItsBarsInEveryLanguageAndSize) {
  Fonts::load();
  for (const QSize size : {MainWindow::kMinimumSize, MainWindow::kDefaultSize}) {
    for (const char* language : {"en", "zh-Hans", "zh-Hant", "ja", "ko", "es", "fr", "de", "pt-BR", "ru"}) {
      Loc::set(language, nullptr);
      atWindowSize(Page::energy, size, [&](RootView& root) {
        auto* ring = root.findChild<EnergyRing*>();
        ASSERT_NE(ring, nullptr);
        const QRectF square = squareFit(QSizeF(ring->size()));
        const std::vector<std::vector<double>> none;
        const double outer =
            energyRingLayout(square.width(), {none, store->live().energyByPid(), store->live().powerHist()}).outer;
        const QPointF centre = square.center();
        TextRecorder recorder(ring->size());
        ring->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        int times = 0;
        for (const auto& text : recorder.texts()) {
          // The words in the middle, and the blanks between a time's words.
          if (text.ink.isEmpty() || reachFrom(centre, text.ink) <= outer) continue;
          ++times;
          // The nearest point of its ink lies past the bars' ends, and all of it inside the ring's room.
          const QPointF nearest(std::clamp(centre.x(), text.ink.left(), text.ink.right()),
                                std::clamp(centre.y(), text.ink.top(), text.ink.bottom()));
          EXPECT_GT(std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()), outer + 2)
              << language << " at " << size.width() << ": " << text.text.toStdString();
          EXPECT_TRUE(QRectF(QPointF(), QSizeF(ring->size())).contains(text.ink))
              << language << " at " << size.width() << ": " << text.text.toStdString();
        }
        EXPECT_GE(times, 4) << language;  // a time in two faces (digits, then CJK) is drawn in two runs
      });
    }
  }
  Loc::set("en", nullptr);
}

TEST_F(EnergyPageDesktop, theWordsInTheRingsMiddleKeepAGapToItsBars) {
  // In the smallest window the ring is at its narrowest: each line of its middle is set smaller
  // rather than touch the bars round the hole.
  Fonts::load();
  Snapshot s;
  s.procs = {proc(10, "make", 80, 16.04)};
  store->apply(s);
  for (const char* language : {"en", "ru", "de", "fr", "es"}) {
    atTheSmallestWindow(language, [&](RootView& root) {
      auto* ring = root.findChild<EnergyRing*>();
      ASSERT_NE(ring, nullptr);
      const QRectF square = squareFit(QSizeF(ring->size()));
      const std::vector<std::vector<double>> none;
      const auto layout =
          energyRingLayout(square.width(), {none, store->live().energyByPid(), store->live().powerHist()});
      const QPointF centre = square.topLeft() + QPointF(layout.centre, layout.centre);
      TextRecorder recorder(ring->size());
      ring->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
      int middle = 0;
      for (const auto& text : recorder.texts()) {
        if (reachFrom(centre, text.ink) > layout.outer) continue;  // a time round the outside
        ++middle;
        EXPECT_LE(reachFrom(centre, text.ink), layout.inner - Space::xs)
            << language << ", " << text.text.toStdString() << " at " << square.width();
      }
      EXPECT_EQ(middle, 4) << language;  // "Right now", the figure, its unit and "On AC power"
    });
  }
}
