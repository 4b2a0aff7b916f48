// The sheets in every language once alert rules have fired (while alerts are paused): every
// settings tab and every other sheet keeps to its viewport, and the settings cut no text.
// German, Japanese and Russian go to the screenshot gallery.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>
#include <string_view>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/QtString.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Processes/ProcessDetail.hpp"
#include "Qel/Sheets/Reports/SleepSheet.hpp"
#include "Qel/Sheets/Settings/SettingsSheet.hpp"
#include "Qel/Store/AlertRule.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Window/SheetHost.hpp"
#include "tests/support/Gallery.hpp"
#include "tests/support/InEveryLanguage.hpp"
#include "tests/support/ShownText.hpp"
#include "tests/support/HostedSheets.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/Window/TextFit.hpp"

using namespace qel;

namespace {

using Machine = test::BusyAfternoon::Machine;

class SheetsInEveryLanguage : public test::InEveryLanguage {};

// The scroll areas of `window` whose content is wider than their viewport: what sticks out lies
// under the scroll bar or past the window's edge, with no way to scroll to it.
std::vector<std::string> widerThanViewport(const QWidget& window) {
  std::vector<std::string> out;
  for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
    const QWidget* content = area->widget();
    if (!content || !area->isVisibleTo(&window) || area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
    if (content->width() > area->viewport()->width())
      out.push_back(QString("%1 wide in a viewport of %2").arg(content->width()).arg(area->viewport()->width()).toStdString());
  }
  return out;
}

// Fires every rule a sample can set off (the CPU, memory pressure, the heat, one process's CPU)
// while alerts are paused, so their rows say when they fired and the pause switch is on.
void fireRules(test::BusyAfternoon& day) {
  Store& store = *day.store;
  store.alerts().setMutedUntil(day.clock.now() + std::chrono::hours(1));
  auto rules = store.alerts().rules();
  for (auto& rule : rules) {
    const RuleMeta& meta = Rules::meta().at(rule.id);
    rule.on = true;
    rule.sustain = 0;
    rule.threshold = meta.below ? meta.rangeHigh : meta.rangeLow;
  }
  store.alerts().setRules(rules);
  Snapshot hot;
  hot.tick = store.live().tick() + 1;
  hot.cpu.emplace();
  hot.cpu->total = 1;
  hot.cpu->user = 0.9;
  hot.cpu->system = 0.1;
  hot.cpu->perCore.assign(8, 1.0);
  hot.mem = MemSample{.total = 16ull << 30, .app = 15ull << 30, .wired = 1ull << 30, .pressure = 100};
  hot.thermal = ThermalState::critical;
  hot.procs = {ProcInfo{.pid = 4242, .name = "cc1plus", .cpu = 400, .mem = 900ull << 20}};
  store.apply(hot);
  // Fired at once; then held for half a minute as a user would set them.
  for (auto& rule : rules)
    if (Rules::meta().at(rule.id).hasSustain) rule.sustain = 30;
  store.alerts().setRules(rules);
  test::BusyAfternoon::settle();
}

}  // namespace

// Once rules have fired, each of their rows says at what time, on a line of its own that wraps:
// every tab keeps to its viewport, so no switch lies under the scroll bar and every card keeps
// its right edge, and no text is cut.
TEST_P(SheetsInEveryLanguage, settingsFitOnceRulesHaveFired) {
  test::BusyAfternoon day(Machine::fullStretch);
  fireRules(day);
  int fired = 0;
  for (const auto& rule : day.store->alerts().rules()) fired += day.store->alerts().firedText(rule.id).has_value();
  ASSERT_GE(fired, 4);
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
      const auto wide = widerThanViewport(sheet);
      EXPECT_TRUE(wide.empty()) << code().toStdString() << ", " << tab.id << test::listed(wide);
      const auto cuts = test::cutTexts(sheet);
      EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", " << tab.id << test::listed(cuts);
      if (inGallery() && std::string_view(tab.id) == "alerts")
        test::writeShot(sheet, QString("settings-%1-alerts-fired-%2").arg(code(), appearance));
    }
  }
}

// Every other sheet, as its host shows it, in each language and appearance.
TEST_P(SheetsInEveryLanguage, everySheetKeepsToItsViewport) {
  test::BusyAfternoon day(Machine::fullStretch);
  fireRules(day);
  Store& store = *day.store;
  test::HostedSheets sheets(day);  // over the window at its smallest
  for (const char* appearance : {"light", "dark"}) {
    test::useAppearance(appearance);
    for (const auto& [name, open] : sheets.everySheet(store)) {
      open();
      test::BusyAfternoon::settle();
      ASSERT_TRUE(sheets.host.sheet()) << name;
      const auto wide = widerThanViewport(*sheets.host.sheet());
      EXPECT_TRUE(wide.empty()) << code().toStdString() << ", " << name << " in " << appearance << test::listed(wide);
      sheets.closeAll(store);
    }
  }
}

// The process sheet over the window at its smallest, too short for it: its tab gives way and
// scrolls, while the footer's note may wrap and its buttons stay whole inside the sheet, and the
// sheet itself scrolls nothing, so no scroll bar runs beside the footer.
TEST_P(SheetsInEveryLanguage, theProcessSheetKeepsItsFooterInTheSmallestWindow) {
  test::BusyAfternoon day(Machine::fullStretch);
  test::HostedSheets sheets(day);
  for (const char* appearance : {"light", "dark"}) {
    test::useAppearance(appearance);
    day.store->navigation().setDetailPID(4410);
    test::BusyAfternoon::settle();
    QWidget* dialog = sheets.host.sheet();
    ASSERT_TRUE(dialog && sheets.shown<ProcessDetail>());
    EXPECT_EQ(dialog->height(), Window::leastHeight - 2 * Space::sheet) << "the tab gives way, not the window";
    const auto cuts = test::cutTexts(*dialog, test::Scrolled::asItStands);
    EXPECT_TRUE(cuts.empty()) << code().toStdString() << " in " << appearance << test::listed(cuts);
    const auto* window = dialog->findChild<QScrollArea*>(QStringLiteral("sheetScroll"));
    const auto* tab = sheets.shown<ProcessDetail>()->findChild<QScrollArea*>(QStringLiteral("tabScroll"));
    ASSERT_TRUE(window && tab);
    EXPECT_EQ(window->verticalScrollBar()->maximum(), 0) << code().toStdString() << " in " << appearance;
    if (inGallery()) test::writeShot(*dialog, QString("process-short-screen-%1-%2").arg(code(), appearance));
    day.store->navigation().setDetailPID(std::nullopt);
    test::BusyAfternoon::settle();
  }
}

// The tallest night a report shows: a usual line, a dozen and more wakes under the longest
// advice, and what held the machine awake. In every language the sheet fits over the main window
// at its smallest, and in a shorter one too (a short screen with a panel), with its Done button in sight.
TEST_P(SheetsInEveryLanguage, theSleepSheetFitsTheSmallestWindow) {
  using namespace std::chrono_literals;
  test::BusyAfternoon day;
  test::HostedSheets sheets(day);
  SleepSession night = *day.store->sleep().lastSleep();
  for (auto ago : {24h, 48h, 72h})  // three earlier nights, for the usual line
    day.store->history()->save(std::vector<SleepSession>{{.start = night.start - ago, .end = night.end - ago,
                                                          .chargeStart = 90, .chargeEnd = 82, .onBattery = true}});
  day.store->sleep().reloadSleeps();
  test::BusyAfternoon::settle();
  ASSERT_TRUE(day.store->sleep().usualDropPerHour(night));
  night.holders = {"gnome-software --gapplication-service", "org.freedesktop.PackageKit", "firefox", "systemd-logind"};
  for (const char* reason : {"Wi-Fi magic packet from a device on the local network (wake-on-WLAN)", "ACPI GPE 0x6d"}) {
    night.wakes.clear();
    for (int i = 0; i < 14; ++i)
      night.wakes.push_back({.date = night.start + 20min * (i + 1), .seconds = 40 + i, .charge = 80, .reason = reason});
    day.store->navigation().setSleepReport(night);
    test::BusyAfternoon::settle();
    for (const int height : {648, Window::leastHeight}) {  // a window a short screen leaves; the smallest
      sheets.owner.resize(Window::leastWidth, height);
      test::BusyAfternoon::settle();
      QWidget* dialog = sheets.host.sheet();
      ASSERT_TRUE(dialog && sheets.shown<SleepSheet>()) << reason;
      EXPECT_TRUE(sheets.owner.rect().contains(QRect(dialog->mapTo(&sheets.owner, QPoint()), dialog->size())))
          << code().toStdString() << ", " << reason << " in " << height;
      EXPECT_EQ(dialog->findChild<QScrollArea*>(QStringLiteral("sheetScroll"))->verticalScrollBar()->maximum(), 0) << code().toStdString();
      const QAbstractButton* done = test::buttonReading(*dialog, qs(L("Done")));
      ASSERT_NE(done, nullptr);
      EXPECT_TRUE(dialog->rect().contains(QRect(done->mapTo(dialog, QPoint()), done->size())))
          << code().toStdString() << ", " << reason << " in " << dialog->height();
    }
    if (inGallery() && std::string_view(reason).starts_with("Wi-Fi"))
      test::writeShot(*sheets.host.sheet(), QString("sleep-longest-night-%1").arg(code()));
    day.store->navigation().setSleepReport(std::nullopt);
    test::BusyAfternoon::settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetsInEveryLanguage, test::kEveryLanguage, test::languageName);
