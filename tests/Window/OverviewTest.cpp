// The overview page and its parts: what the status row and metric rows say, which note the
// selection brings, the ring's controls, and the small cards and rows it is built from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/Buttons/PillSegment.hpp"
#include "Qel/Kit/Buttons/RoundGlyphButton.hpp"
#include "Qel/Kit/Buttons/TextButton.hpp"
#include "Qel/Kit/Charts/Sparkline.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Kit/Widgets/ClickThroughTips.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Processes/ProcessTable.hpp"
#include "Qel/Sheets/Reports/SleepLine.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Window/AccentPill.hpp"
#include "Qel/Window/Overview/DayRingView.hpp"
#include "Qel/Window/Overview/EventNote.hpp"
#include "Qel/Window/Overview/MarkNote.hpp"
#include "Qel/Window/Overview/MetricRow.hpp"
#include "Qel/Window/Overview/OverviewFacts.hpp"
#include "Qel/Window/Overview/OverviewPage.hpp"
#include "Qel/Window/Overview/RingControls.hpp"
#include "Qel/Window/Overview/StatusChip.hpp"
#include "tests/App/AfternoonWindow.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/support/PillPlace.hpp"
#include "tests/support/ShownText.hpp"

using namespace qel;
using test::BusyAfternoon;
using test::near;

namespace {

class OverviewFactsTest : public test::ShellTest {
 protected:
  void apply(Snapshot s) {
    s.slow = true;
    store->apply(s);
  }
};

// The line that names the selected stretch; null while none shows.
PlainLabel* stretchLine(const OverviewPage& page) {
  for (auto* label : page.findChildren<PlainLabel*>())
    if (label->text().startsWith("This moment is inside") && label->isVisibleTo(&page)) return label;
  return nullptr;
}

// The status chip that tells the thermal state, by what a screen reader names it; null when none shows.
StatusChip* thermalChip(const QWidget& root) {
  for (auto* chip : root.findChildren<StatusChip*>())
    if (chip->accessibleName().startsWith("Thermal state")) return chip;
  return nullptr;
}

std::vector<std::string> icons(const std::vector<ChipFacts>& chips) {
  std::vector<std::string> out;
  for (const auto& c : chips) out.push_back(c.icon);
  return out;
}

// The symbols of the chips `root` shows, left to right. A chip's symbol is its facts' when it
// paints the pixels a chip made from the store's facts paints; "?" where it paints otherwise.
std::vector<std::string> shownIcons(const QWidget& root, const LiveState& live) {
  auto chips = root.findChildren<StatusChip*>();
  std::sort(chips.begin(), chips.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  const auto facts = statusChips(live);
  std::vector<std::string> out;
  for (qsizetype i = 0; i < chips.size(); ++i) {
    if (std::size_t(i) >= facts.size()) {
      out.push_back("?");
      continue;
    }
    const ChipFacts& f = facts[std::size_t(i)];
    auto* same = new StatusChip(f.icon, f.text, f.tint, f.help, f.forms);
    test::Host alone(same, chips[i]->size());
    out.push_back(same->grab().toImage() == chips[i]->grab().toImage() ? f.icon : "?");
  }
  return out;
}

}  // namespace

TEST_F(OverviewFactsTest, chipsFollowHeatBatteryAndDisk) {
  struct Case {
    ThermalState thermal;
    BatterySample battery;
    std::uint64_t diskTotal;
    std::vector<std::string> icons;
    QColor heat, battery_;
  } cases[] = {
      {ThermalState::nominal, {.present = false}, 0, {"thermometer"}, Palette::calm(), {}},
      {ThermalState::fair, {.present = true, .percent = 19}, 100, {"thermometer", "battery.50", "internaldrive"},
       Palette::warn(), Palette::strain()},
      {ThermalState::serious, {.present = true, .percent = 20}, 0, {"thermometer", "battery.50"}, Palette::strain(),
       Palette::calm()},
      {ThermalState::critical, {.present = true, .percent = 5, .onAC = true}, 0, {"thermometer", "bolt.fill"},
       Palette::strain(), Palette::calm()},
  };
  for (const auto& c : cases) {
    Snapshot s;
    s.thermal = c.thermal;
    s.battery = c.battery;
    s.diskDetail = DiskDetail{.total = c.diskTotal, .free = c.diskTotal / 4};
    apply(s);
    const auto chips = statusChips(store->live());
    EXPECT_EQ(icons(chips), c.icons);
    EXPECT_EQ(chips[0].tint, AdaptiveColor(c.heat));
    EXPECT_EQ(chips[0].help, "Thermal state: " + QString::fromStdString(store->live().thermalText()));
    if (c.battery.present) {
      EXPECT_EQ(chips[1].tint, AdaptiveColor(c.battery_));
      EXPECT_EQ(chips[1].text, QString::number(c.battery.percent) + "%");
      EXPECT_EQ(chips[1].help.endsWith(", on AC power"), c.battery.onAC);
    }
  }
}

TEST_F(OverviewFactsTest, metricRowsWithoutAGpuAMemoryTotalOrMeasuredPower) {
  Snapshot s;
  s.cpu = CPUSample{.total = 0.426};
  s.mem = MemSample{.total = 0};
  s.procs = {{.pid = 7, .name = "a", .energy = 3.25}};
  apply(s);
  auto rows = metricRows(store->live(), store->shownDay());
  std::vector<QString> names;
  for (const auto& r : rows) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<QString>{"CPU", "Memory", "Network", "Disk", "Energy"}));
  EXPECT_EQ(rows[0].text, "43%");
  EXPECT_EQ(rows[1].text, "0%");
  EXPECT_EQ(rows[4].text, "3.2 W");
  EXPECT_EQ(rows[2].maxValue, std::nullopt);
  EXPECT_EQ(rows[0].maxValue, 1.0);

  s.gpu = GPUSample{.util = 0.5};
  s.power = 11.0;
  apply(s);
  rows = metricRows(store->live(), store->shownDay());
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].name, "GPU");
  EXPECT_EQ(rows[1].text, "50%");
  EXPECT_EQ(rows[5].text, "11.0 W");
}

namespace {

struct ShownOverview {
  BusyAfternoon day;
  ViewRegistry registry;
  OverviewPage* page = nullptr;
  std::unique_ptr<test::Host> host;
  int processTables = 0;

  ShownOverview() {
    registry.setSlot(OverviewSlot::finding, [](const ViewContext&, QWidget* p) { return new QLabel("finding", p); });
    registry.setSlot(OverviewSlot::processTable, [this](const ViewContext&, QWidget* p) {
      ++processTables;
      return new QLabel("processes", p);
    });
    page = new OverviewPage(day.context(), registry);
    host = std::make_unique<test::Host>(page, QSize(1092, 700));
  }
  void select(int slot) {
    day.store->shownDay().select(slot);
    BusyAfternoon::settle();
  }
};

// The colour a note card paints its leading stripe in.
QRgb stripeOf(QWidget& card) { return card.grab().toImage().pixel(1, card.height() / 2); }

// The controls under the ring, made from the parts as the overview makes them.
RingControls* ringControls(const ViewContext& c) {
  return new RingControls(c.shownDay, c.sleep, c.navigation, c.navigator, c.dayBrowsing);
}

}  // namespace

TEST(OverviewPage, aSelectedMomentIsOneTimeEverywhereAndTheRowsShowItsValues) {
  ShownOverview shown;
  Store& store = *shown.day.store;
  const auto row = [&](Page page) -> MetricRow* {
    for (auto* r : shown.page->findChildren<MetricRow*>())
      if (r->name() == title(page) || (page == Page::gpu && r->name() == "GPU")) return r;
    return nullptr;
  };
  ASSERT_NE(row(Page::cpu), nullptr);
  ASSERT_NE(row(Page::net), nullptr);
  const QString liveNet = row(Page::net)->accessibleDescription();

  // A click beside the release build's event: the moment clicked, with the event's note.
  const auto events = store.shownDay().events();
  const auto release = std::find_if(events.begin(), events.end(), [](const DayEvent& e) { return e.slot == 83; });
  ASSERT_NE(release, events.end());
  shown.select(84);
  EXPECT_EQ(store.shownDay().selectedSlot(), 84);
  EXPECT_EQ(store.shownDay().moment().label, store.shownDay().slotLabel(84));
  ASSERT_NE(shown.page->findChild<EventNote*>(), nullptr);
  // The rows: CPU and memory as they were then, along the day up to it; the rest was not kept.
  const DayBucket bucket = *store.day().day()[84];
  EXPECT_EQ(row(Page::cpu)->accessibleDescription().toStdString(), fmtPercent(bucket.cpu));
  EXPECT_EQ(row(Page::mem)->accessibleDescription().toStdString(), fmtPercent(bucket.mem));
  EXPECT_EQ(row(Page::cpu)->findChild<Sparkline*>()->values().back(), bucket.cpu);
  EXPECT_EQ(row(Page::net)->accessibleDescription(), "—");
  EXPECT_TRUE(row(Page::net)->findChild<Sparkline*>()->values().empty());

  // A second of the last minute: every line up to it and its value then.
  store.shownDay().setRingMode(RingMode::live);
  shown.select(30);
  ASSERT_GT(store.live().netHist().size(), 30u);
  EXPECT_EQ(row(Page::net)->accessibleDescription().toStdString(), fmtRate(store.live().netHist()[30]));
  EXPECT_EQ(row(Page::cpu)->findChild<Sparkline*>()->values().size(), 31u);

  store.shownDay().setSelectedSlot(std::nullopt);  // back to now
  BusyAfternoon::settle();
  EXPECT_EQ(row(Page::net)->accessibleDescription(), liveNet);
}

TEST(OverviewPage, theSelectionBringsOneNoteAndTheStretchLine) {
  test::useAppearance("light");
  ShownOverview shown;
  OverviewPage* page = shown.page;
  EXPECT_EQ(page->findChild<EventNote*>(), nullptr);
  EXPECT_EQ(page->findChild<MarkNote*>(), nullptr);
  EXPECT_FALSE(stretchLine(*page));
  EXPECT_EQ(shown.processTables, 1);
  // Nothing selected takes no room: the rows stand one gap below the status.
  const QLabel* title = test::labelShowing(*page, QString::fromStdString(shown.day.store->shownDay().status().title));
  ASSERT_TRUE(title);
  const QWidget* status = title->parentWidget();
  EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("metricRows"))->y(), status->geometry().bottom() + 1 + Space::heroGap);
  const auto chips = page->findChildren<StatusChip*>();
  ASSERT_EQ(chips.size(), 3u);  // warm, on battery, disk free
  EXPECT_EQ(chips[0]->accessibleName(), "Thermal state: Warm");  // read as its help, not its value
  EXPECT_EQ(shownIcons(*page, shown.day.store->live())[1], "battery.50");
  for (auto* label : page->findChildren<QLabel*>()) {
    if (label->text() == "finding") { EXPECT_FALSE(label->isVisible()); }  // no findings: no card
    if (label->text() == "processes") { EXPECT_TRUE(label->isVisible()); }
  }

  shown.select(83);  // the release build: an event, inside the stretch, with a mark close by
  auto* event = page->findChild<EventNote*>();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(stripeOf(*event), Palette::warn().rgb());
  ASSERT_TRUE(stretchLine(*page));
  EXPECT_TRUE(stretchLine(*page)->text().contains("Release build"));
  test::buttonReading(*page, "View summary")->click();
  ASSERT_TRUE(shown.day.store->navigation().stretchReport());
  EXPECT_EQ(shown.day.store->navigation().stretchReport()->name, "Release build");

  shown.select(87);  // memory tight
  event = page->findChild<EventNote*>();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(stripeOf(*event), Palette::strain().rgb());

  shown.select(52);  // 08:45, an app opened: marks only
  EXPECT_EQ(page->findChild<EventNote*>(), nullptr);
  auto* marks = page->findChild<MarkNote*>();
  ASSERT_NE(marks, nullptr);
  EXPECT_FALSE(stretchLine(*page));

  shown.select(25);  // asleep: the sleep's own note is a later view; no other note stands in
  EXPECT_EQ(page->findChild<EventNote*>(), nullptr);
  EXPECT_EQ(page->findChild<MarkNote*>(), nullptr);

  // The usual-load note stays under the ring in either mode.
  const auto usualLoad = [&] { return QString::fromStdString(shown.day.store->day().baselineNote()); };
  ASSERT_FALSE(usualLoad().isEmpty());
  EXPECT_TRUE(test::labelShowing(*page, usualLoad()));
  RingControls::setMode(shown.day.store->shownDay(), RingMode::live);
  BusyAfternoon::settle();
  ASSERT_FALSE(usualLoad().isEmpty());
  EXPECT_TRUE(test::labelShowing(*page, usualLoad()));
}

TEST(OverviewPage, theRingGivesWayBeforeTheProcessHeaderIsCut) {
  BusyAfternoon day;
  Updater updater(day.defaults, {});
  ViewRegistry registry;
  registerMainViews(registry, updater);
  auto* page = new OverviewPage(day.context(), registry);
  test::Host host(page, QSize(1092, 700));  // the window's default size
  BusyAfternoon::settle();
  auto* table = page->findChild<ProcessTable*>();
  ASSERT_NE(table, nullptr);
  const auto* count = table->findChild<PlainLabel*>(QStringLiteral("processCount"));  // beside the table's title
  EXPECT_GE(count->width(), count->sizeHint().width());  // the count in full
  const QWidget* ringColumn = page->findChild<DayRingView*>()->parentWidget();
  EXPECT_LT(ringColumn->width(), 440 + 2 * DayRingView::kBleed);

  host.window.resize(952, 600);  // the window's minimum: the ring at its smallest, the count shortened
  page->resize(952, 600);
  BusyAfternoon::settle();
  EXPECT_EQ(ringColumn->width(), 320 + 2 * DayRingView::kBleed);
  const auto* search = table->findChild<QLineEdit*>(QStringLiteral("processSearch"));
  EXPECT_LE(search->mapTo(page, QPoint(search->width(), 0)).x(), page->width());

  host.window.resize(1800, 900);  // a wide window: the ring grows to its largest
  page->resize(1800, 900);
  BusyAfternoon::settle();
  EXPECT_EQ(ringColumn->width(), 440 + 2 * DayRingView::kBleed);
}

TEST(OverviewPage, theColumnsStandInOnePlaceWhateverTheProcessCount) {
  BusyAfternoon day;
  Updater updater(day.defaults, {});
  ViewRegistry registry;
  registerMainViews(registry, updater);
  std::vector<int> rings;
  for (const std::size_t count : {std::size_t(0), std::size_t(10), std::size_t(1500)}) {
    Snapshot s;
    for (std::size_t i = 0; i < count; ++i)
      s.procs.push_back({.pid = std::int32_t(100 + i), .name = "worker", .path = "/usr/bin/worker", .isSystem = i % 3 == 0});
    day.store->apply(s);
    BusyAfternoon::settle();
    auto* page = new OverviewPage(day.context(), registry);
    test::Host host(page, QSize(1092, 700));  // the window's default size, opened anew
    BusyAfternoon::settle();
    auto* table = page->findChild<ProcessTable*>();
    ASSERT_NE(table, nullptr);
    const auto* shown = table->findChild<PlainLabel*>(QStringLiteral("processCount"));
    EXPECT_TRUE(shown->text().startsWith(QString::number(count))) << shown->text().toStdString();
    EXPECT_GE(shown->width(), shown->sizeHint().width());  // in full
    rings.push_back(page->findChild<DayRingView*>()->parentWidget()->width());  // the ring's column
  }
  EXPECT_EQ(rings, std::vector<int>(3, rings.front()));
}

TEST(OverviewPage, aChipThatChangedIsMadeAnewAloneInItsPlace) {
  ShownOverview shown;
  // The chips as the row shows them, left to right.
  const auto row = [&] {
    auto chips = shown.page->findChildren<StatusChip*>();
    std::sort(chips.begin(), chips.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return std::pair(chips, shownIcons(*shown.page, shown.day.store->live()));
  };
  const auto [before, icons] = row();
  ASSERT_EQ(icons, (std::vector<std::string>{"thermometer", "battery.50", "internaldrive"}));
  const QPointer<StatusChip> heat = before[0], battery = before[1];
  Snapshot s;
  s.slow = true;
  s.thermal = ThermalState::fair;
  s.battery = BatterySample{.present = true, .percent = 64, .onAC = false};
  s.diskDetail = DiskDetail{.total = 512ull << 30, .free = 142ull << 30, .purgeable = 0, .used = 344ull << 30};
  shown.day.store->apply(s);
  BusyAfternoon::settle();
  const auto [after, same] = row();
  EXPECT_EQ(same, icons);
  EXPECT_TRUE(heat && battery && after[0] == heat && after[1] == battery) << "an unchanged chip was made again";
  EXPECT_EQ(after[2]->text(), "142.0 GB");

  s.battery = BatterySample{};  // a chip fewer, from the middle
  shown.day.store->apply(s);
  BusyAfternoon::settle();
  EXPECT_EQ(row().second, (std::vector<std::string>{"thermometer", "internaldrive"}));
}

TEST(OverviewPage, metricRowsOpenTheirPagesAndReplayUsesThePageAccent) {
  ShownOverview shown;
  Store& store = *shown.day.store;
  int replays = 0;
  shown.registry.setReplay([&] { ++replays; });
  const auto rows = shown.page->findChildren<MetricRow*>();
  ASSERT_EQ(rows.size(), 6);  // the afternoon has a GPU
  EXPECT_EQ(rows[0]->accessibleDescription(), QString::fromStdString(fmtPercent(store.live().cpu().total)));
  store.shownDay().select(40);
  rows[3]->click();  // Network
  BusyAfternoon::settle();
  EXPECT_EQ(store.navigation().page(), Page::net);
  EXPECT_EQ(store.shownDay().selectedSlot(), std::nullopt);
  auto* replay = qobject_cast<AccentPill*>(test::buttonReading(*shown.page, "Replay 60 s"));
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->page(), Page::net);
  replay->click();
  EXPECT_EQ(replays, 1);
}

TEST(AccentPill, wordsReadOnTheirPillInEveryPageAccent) {
  for (const Page page : allPages) {
    for (const bool light : {true, false}) {
      const QColor ground = light ? background(page).forLight() : background(page).forDark();
      const QColor fill = test::over(ground, accent(page), 0.14);
      const AdaptiveColor ink = accentText(page);
      EXPECT_GE(test::contrast(light ? ink.forLight() : ink.forDark(), fill), 4.5) << int(page) << " light " << light;
    }
  }
}

TEST(RingControls, modeStepperAndBackToNow) {
  BusyAfternoon day;
  Store& store = *day.store;
  auto* controls = ringControls(day.context());
  test::Host host(controls, QSize(528, 28));
  const auto settle = [] { BusyAfternoon::settle(); };
  // The stepper: the day's title between its two arrows.
  QAbstractButton* previous = test::buttonTipped(*controls, "Previous day");
  QAbstractButton* next = test::buttonTipped(*controls, "Next day");
  QAbstractButton* exportDay = test::buttonTipped(*controls, "Export this day as an image");
  ASSERT_TRUE(previous && next && exportDay);
  QWidget* stepper = previous->parentWidget();
  const auto dayTitle = [stepper] { return stepper->findChild<QLabel*>(QStringLiteral("dayTitle"))->text(); };
  auto* mode = controls->findChild<PillSegment*>(QStringLiteral("ringMode"));
  auto* back = controls->findChild<TextButton*>(QStringLiteral("backToNow"));
  ASSERT_TRUE(mode && back);
  EXPECT_TRUE(stepper->isVisible());
  EXPECT_FALSE(next->isEnabled());  // today is the newest
  EXPECT_TRUE(previous->isEnabled());
  EXPECT_FALSE(back->isVisible());
  EXPECT_EQ(dayTitle(), "Today");
  // The export button stands 14 before the switch, outside the centred row.
  const auto leftOf = [controls](QWidget* w) { return w->mapTo(controls, QPoint(0, 0)).x(); };
  EXPECT_TRUE(exportDay->isVisible());
  EXPECT_EQ(exportDay->geometry().right() + 1, leftOf(mode) - 14);
  EXPECT_GT(leftOf(stepper), leftOf(mode));  // the stepper after the switch

  previous->click();
  settle();
  EXPECT_EQ(store.shownDay().viewDay(), "2026-06-16");
  EXPECT_EQ(dayTitle(), "Yesterday");
  EXPECT_TRUE(back->isVisible());
  for (int i = 0; i < 6; ++i) previous->click();  // past the oldest does nothing
  settle();
  EXPECT_EQ(store.shownDay().viewDay(), "2026-06-12");
  EXPECT_FALSE(previous->isEnabled());

  store.shownDay().select(30);
  RingControls::setMode(store.shownDay(), RingMode::day);  // "Day" again: the selection goes, the day stays
  EXPECT_EQ(store.shownDay().selectedSlot(), std::nullopt);
  EXPECT_EQ(store.shownDay().viewDay(), "2026-06-12");
  store.shownDay().select(30);
  test::click(mode, test::pillPlace(*mode, 0).center().toPoint());  // "60 s"
  settle();
  EXPECT_EQ(store.shownDay().ringMode(), RingMode::live);
  EXPECT_EQ(store.shownDay().viewDay(), std::nullopt);
  EXPECT_EQ(store.shownDay().selectedSlot(), std::nullopt);
  EXPECT_FALSE(stepper->isVisible());
  EXPECT_EQ(stepper->geometry().width() > 0, true);  // keeps its place
  EXPECT_FALSE(exportDay->isVisible());
  EXPECT_FALSE(back->isVisible());
  store.shownDay().select(20);  // a second selected
  settle();
  EXPECT_TRUE(back->isVisible());
  back->click();
  settle();
  EXPECT_EQ(store.shownDay().selectedSlot(), std::nullopt);
  EXPECT_FALSE(back->isVisible());
}

TEST(RingControls, backToNowNeverRunsPastTheColumn) {
  BusyAfternoon day;
  day.store->shownDay().stepDay(-1);  // yesterday: "Back to now" shows beside the stepper
  for (const int width : {408, 528}) {  // the ring column at its narrowest, and roomy
    auto* controls = ringControls(day.context());
    test::Host host(controls, QSize(width, 28));
    BusyAfternoon::settle();
    TextButton* back = controls->findChild<TextButton*>(QStringLiteral("backToNow"));
    ASSERT_TRUE(back->isVisible());
    EXPECT_LE(back->geometry().right(), width - 1) << width;
    EXPECT_GE(back->width(), back->sizeHint().width()) << width;  // whole words, never cut
    const QWidget* stepper = test::buttonTipped(*controls, "Previous day")->parentWidget();
    EXPECT_GT(back->geometry().left(), stepper->mapTo(controls, QPoint(stepper->width(), 0)).x());
    EXPECT_EQ(back->text(), "Back to now");
    EXPECT_EQ(back->accessibleName(), "Back to now");
    EXPECT_GE(test::buttonTipped(*controls, "Export this day as an image")->geometry().left(), 0) << width;
  }
}

TEST(OverviewParts, metricRowHoverCardsAndMarks) {
  test::useAppearance("light");
  int opened = 0;
  auto* row = new MetricRow("CPU", Palette::cpu(), 1.0, [&] { ++opened; });
  auto* inert = new MetricRow("Disk", Palette::disk(), std::nullopt, {});
  auto* box = new QWidget;
  row->setParent(box);
  inert->setParent(box);
  row->setGeometry(0, 0, 500, 36);
  inert->setGeometry(0, 40, 500, 36);
  test::Host host(box, QSize(500, 80), Palette::rgb(0xF3F5F4));
  row->setValues({0.1, 0.2}, "7%");
  const QRect sparkBefore = row->findChild<Sparkline*>()->geometry();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(row, &enter);
  QApplication::sendEvent(inert, &enter);
  // The wash behind a hovered row with an action, none behind an inert one.
  const QColor bg = Palette::rgb(0xF3F5F4);
  EXPECT_TRUE(near(host.at(4, 18), test::over(bg, Qt::black, 0.045), 2));
  EXPECT_TRUE(near(host.at(4, 58), bg, 1));
  EXPECT_EQ(row->findChild<Sparkline*>()->geometry(), sparkBefore);  // the chevron had its room already
  EXPECT_EQ(inert->focusPolicy(), Qt::NoFocus);
  row->click();
  inert->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(row->accessibleName(), "View CPU");

  // A name wider than the usual column widens it instead of being cut, and the sparkline moves
  // along to start after it; a short name keeps the usual width.
  const QString wide = QString::fromUtf8("\u30cd\u30c3\u30c8\u30ef\u30fc\u30af\u306e\u8ee2\u9001");
  const double wideWidth = MetricRow::nameWidthFor(wide);
  EXPECT_GE(wideWidth, QFontMetricsF(Fonts::text(13)).horizontalAdvance(wide));
  EXPECT_EQ(MetricRow::nameWidthFor("CPU"), MetricRow::nameWidthFor("Disk"));
  row->setNameWidth(wideWidth);
  EXPECT_GE(row->findChild<Sparkline*>()->geometry().left(), sparkBefore.left() + int(wideWidth - MetricRow::nameWidthFor("CPU")));

  std::vector<DayMark> six;
  for (int i = 0; i < 6; ++i)
    six.push_back({.slot = 60, .date = BusyAfternoon::at("2026-06-17", 10, i), .kind = "plug"});
  MarkNote many(six);
  EXPECT_EQ(many.findChildren<PlainLabel*>().size(), 2u * MarkNote::kMostLines);
  MarkNote one({six[0]});
  EXPECT_EQ(one.findChildren<PlainLabel*>().size(), 2u);

  EventNote plain({.slot = 60, .isMemory = false, .title = "CPU busy", .detail = "Busy."}, "Today 10:00", std::nullopt);
  EXPECT_EQ(plain.findChildren<PlainLabel*>().size(), 2u);
  EventNote withMark({.slot = 60, .isMemory = true, .title = "Memory is tight", .detail = std::string(600, 'x')},
                     "Today 10:00", six[0]);
  const auto labels = withMark.findChildren<PlainLabel*>();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0]->text(), "Today 10:00  Memory is tight");
  EXPECT_TRUE(labels[1]->wordWrap());  // the whole detail, over as many lines as it takes
  EXPECT_TRUE(labels[2]->text().startsWith("Just before: 10:00 "));
}

// The thermal chip's tip shows just below the pointer, over the sleep line (where the actions
// share the chips' line): moved straight there, the pointer's click opens the sleep report, rather
// than only closing the tip.
TEST(OverviewPage, aClickOnAChipsTipOverTheSleepLineReachesTheLine) {
  BusyAfternoon day;
  test::AfternoonWindow shown(day, {1180, 780});
  BusyAfternoon::settle();
  auto* line = shown.window.findChild<SleepLine*>();
  auto* chip = thermalChip(shown.window);
  ASSERT_TRUE(line && line->isVisible() && chip);
  letClicksThroughTips(*QApplication::instance());
  const QPoint at = chip->rect().center();
  QHelpEvent help(QEvent::ToolTip, at, chip->mapToGlobal(at));
  QApplication::sendEvent(chip, &help);
  QPointer<QWidget> tip;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
  ASSERT_TRUE(tip);
  const QRect both = tip->geometry().intersected(QRect(line->mapToGlobal(QPoint()), line->size()));
  ASSERT_FALSE(both.isEmpty()) << "the tip no longer lies over the line";

  test::click(tip, tip->mapFromGlobal(both.center()));
  BusyAfternoon::settle();
  EXPECT_FALSE(tip && tip->isVisible());
  EXPECT_TRUE(day.store->navigation().sleepReport());
}
