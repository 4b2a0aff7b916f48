// The memory advice card: what it says for none, one and several apps, when the full card shows
// itself, its buttons reaching the store, its tint, probed at computed points, and its texts
// whole in the gallery's pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/PanelStyle.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Pages/Memory/MemoryAdviceCard.hpp"
#include "Qel/Pages/Memory/MemoryAdviceRow.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Window/Overview/OverviewPage.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/Window/TextFit.hpp"
#include "tests/support/ShownText.hpp"

namespace qel {
namespace {

using test::BusyAfternoon;
constexpr std::uint64_t GiB = 1ull << 30;

MemoryAdviceCard* adviceCard(Store& store, bool compact, QWidget* parent) {
  const ViewContext c = viewContext(store);
  return new MemoryAdviceCard(c.live, c.processes, c.insights, c.insightActions, c.processActions, compact, parent);
}

// The card's rows, top to bottom, and the Quit button of one of them; null where it has no such row.
QList<MemoryAdviceRow*> rowsOf(const MemoryAdviceCard& card) { return card.findChildren<MemoryAdviceRow*>(); }
QAbstractButton* quitButton(const MemoryAdviceCard& card, qsizetype row) {
  const auto rows = rowsOf(card);
  return row < rows.size() ? rows[row]->findChild<QAbstractButton*>(QStringLiteral("quitButton")) : nullptr;
}
// The button under the rows that quits every suggested app.
QAbstractButton* quitAllButton(const MemoryAdviceCard& card) {
  return card.findChild<QAbstractButton*>(QStringLiteral("quitAllButton"));
}

class MemoryAdviceCardTest : public ::testing::Test {
 protected:
  MemoryAdviceCardTest() { test::useAppearance("light"); }
  ~MemoryAdviceCardTest() override { test::useAppearance("light"); }

  // One more second of the afternoon at `pressure`, with these apps open in the background.
  // Their pids are past any the kernel gives, so a quit request reaches no real process.
  void second(double pressure, const std::vector<std::pair<const char*, std::uint64_t>>& apps = {}) {
    Snapshot s;
    s.tick = ++tick;
    s.mem = fx.store->live().mem();
    s.mem.pressure = pressure;
    s.procs = base;
    std::int32_t pid = 4194400;
    for (const auto& [name, bytes] : apps)
      s.procs.push_back({.pid = pid++, .name = name, .path = std::string("/usr/bin/") + name, .mem = bytes,
                         .appKey = std::string("/usr/share/applications/") + name + ".desktop"});
    fx.store->apply(s);
    BusyAfternoon::settle();
  }

  BusyAfternoon fx;
  std::vector<ProcInfo> base = fx.store->processes().procs();
  int tick = 60;
};

TEST(MemoryAdviceTexts, theAllAppsButtonCountsAndSums) {
  const std::vector<MemSuggestion> three = {{.key = "a", .bytes = GiB}, {.key = "b", .bytes = GiB / 2},
                                            {.key = "c", .bytes = GiB * 2 / 5}};
  EXPECT_EQ(quitAllLabel(three), "Quit these 3 and free about " + fmtBytes(GiB + GiB / 2 + GiB * 2 / 5));
  EXPECT_EQ(quitAllLabel(three), "Quit these 3 and free about 1.9 GB");
  EXPECT_EQ(memoryAdviceExplanation(true), "Quitting these apps you aren't using frees the most memory.");
  EXPECT_NE(memoryAdviceExplanation(false).find("No background apps worth quitting"), std::string::npos);
  // The two forms differ in size only where the compact one is smaller.
  const auto full = memoryAdviceLook(false), compact = memoryAdviceLook(true);
  EXPECT_LT(compact.padding, full.padding);
  EXPECT_LT(compact.icon, full.icon);
}

TEST_F(MemoryAdviceCardTest, rowsAndTheAllAppsButtonFollowTheSuggestions) {
  second(66);
  const ViewContext c = viewContext(*fx.store);
  MemoryAdviceCard card{c.live, c.processes, c.insights, c.insightActions, c.processActions, true};
  EXPECT_TRUE(rowsOf(card).empty());
  // None of the afternoon's programs is an app here, and they hold most of the memory.
  EXPECT_EQ(test::shownLabels(card),
            (std::vector<QString>{"Memory is tight", QString::fromStdString(memoryAdviceExplanation(false, "firefox"))}));
  EXPECT_EQ(quitButton(card, 0), nullptr);
  EXPECT_TRUE(quitAllButton(card)->isHidden());

  second(66, {{"GIMP", 3 * GiB}});
  ASSERT_EQ(rowsOf(card).size(), 1);
  ASSERT_NE(quitButton(card, 0), nullptr);
  EXPECT_EQ(quitButton(card, 0)->accessibleName(), "Quit GIMP");
  EXPECT_EQ(quitButton(card, 1), nullptr);
  EXPECT_TRUE(quitAllButton(card)->isHidden());
  EXPECT_EQ(rowsOf(card)[0]->findChildren<PlainLabel*>().size(), 2);  // two lines for an app that doesn't grow

  second(66, {{"GIMP", 3 * GiB}, {"Thunderbird", GiB}, {"Slack", GiB / 2}, {"Tiny", 100ull << 20}});
  ASSERT_EQ(rowsOf(card).size(), 3);
  EXPECT_FALSE(quitAllButton(card)->isHidden());
  EXPECT_EQ(quitAllButton(card)->text().toStdString(), quitAllLabel(c.insights.memorySuggestions()));
  EXPECT_EQ(quitAllButton(card)->text(), "Quit these 3 and free about 4.5 GB");

  // Each button asks the store; none of these made-up apps is running, and the store says so.
  quitButton(card, 1)->click();
  EXPECT_EQ(fx.store->navigation().toast(), "These apps didn't respond to the quit request");
  fx.store->navigation().show("x");
  quitAllButton(card)->click();
  EXPECT_EQ(fx.store->navigation().toast(), "These apps didn't respond to the quit request");
}

TEST_F(MemoryAdviceCardTest, withNoAppWorthQuittingItSaysWhatHoldsTheMemory) {
  // The afternoon's processes are the system's (7.5 GB), and the user runs scripts beside them.
  auto system = base;
  for (auto& p : system) p.isSystem = true;
  const auto script = [](std::int32_t pid, std::uint64_t bytes) {
    return ProcInfo{.pid = pid, .name = "python3.11", .path = "/usr/bin/python3.11", .mem = bytes,
                    .appKey = "/usr/bin/python3.11"};
  };
  base = system;
  base.push_back(script(4194300, 7800ull << 20));
  base.push_back(script(4194301, 3800ull << 20));
  second(66);
  for (bool compact : {false, true}) {
    QWidget page;
    auto* card = adviceCard(*fx.store, compact, &page);
    page.show();
    BusyAfternoon::settle();
    EXPECT_EQ(test::shownLabels(*card),
              (std::vector<QString>{"Memory is tight", "No background apps worth quitting. Most memory is used by "
                                                       "programs that aren't apps, above all python3.11."}))
        << compact;
  }
  // One script holds less than the system: the system and the app in front are what is left to name.
  base = system;
  base.push_back(script(4194300, 3800ull << 20));
  second(66);
  const ViewContext c = viewContext(*fx.store);
  MemoryAdviceCard card{c.live, c.processes, c.insights, c.insightActions, c.processActions, true};
  EXPECT_EQ(test::shownLabels(card), (std::vector<QString>{"Memory is tight", "No background apps worth quitting. Most "
                                                           "memory is used by the app you're using, or by the system."}));
  // An app worth quitting is named whatever the scripts hold.
  base.push_back(script(4194301, 9000ull << 20));
  second(66, {{"GIMP", 3 * GiB}});
  ASSERT_EQ(rowsOf(card).size(), 1);
  EXPECT_EQ(test::shownLabels(card)[1], "Quitting these apps you aren't using frees the most memory.");
}

TEST_F(MemoryAdviceCardTest, theFullCardShowsOnlyWhileTheAdviceIsWanted) {
  QWidget page;
  auto* full = adviceCard(*fx.store, false, &page);
  auto* compact = adviceCard(*fx.store, true, &page);
  page.show();
  BusyAfternoon::settle();
  EXPECT_FALSE(full->isVisible());  // 41 % pressure
  for (const auto& [pressure, shown] : std::vector<std::pair<double, bool>>{{55, false}, {60, true}, {55, true}, {49.9, false}}) {
    second(pressure, {{"GIMP", 3 * GiB}});
    EXPECT_EQ(full->isVisible(), shown) << pressure;
    EXPECT_TRUE(compact->isVisible()) << pressure;  // the panel decides for its own card
  }
}

TEST_F(MemoryAdviceCardTest, theCardIsTintedWithItsAccent) {
  second(66, {{"GIMP", 3 * GiB}, {"Thunderbird", GiB}});
  for (const char* look : {"light", "dark"}) {
    test::useAppearance(look);
    for (bool compact : {false, true}) {
      auto* card = adviceCard(*fx.store, compact, nullptr);
      const MemoryAdviceLook style = memoryAdviceLook(compact);
      const QColor ground = Palette::light() ? QColor(Qt::white) : Palette::rgb(0x1B1D21);
      test::Host host(card, {340, card->sizeHint().height()}, ground);
      const QColor accent = style.accent.resolve();
      // Inside the padding, halfway down: the accent at 10 % over the ground.
      EXPECT_TRUE(test::near(host.at(style.padding / 2, card->height() / 2), test::over(ground, accent, 0.10), 3))
          << look << compact;
      // The outline, inside the left edge: 25 % more of the accent.
      EXPECT_TRUE(test::near(host.at(0, card->height() / 2), test::over(test::over(ground, accent, 0.10), accent, 0.25), 4))
          << look << compact;
    }
  }
  EXPECT_EQ(memoryAdviceLook(true).accent, PanelStyle::warmTint());
  EXPECT_EQ(memoryAdviceLook(false).accent, Palette::warnText());
}

TEST_F(MemoryAdviceCardTest, gallery) {
  second(66, {{"GIMP", 3 * GiB}, {"Thunderbird", GiB}, {"Slack", GiB / 2}});
  const QString dir = QStringLiteral(QEL_ARTIFACTS "/gallery");
  QDir().mkpath(dir);
  for (const char* look : {"light", "dark"}) {
    test::useAppearance(look);
    for (bool compact : {false, true}) {
      auto* card = adviceCard(*fx.store, compact, nullptr);
      const int width = compact ? 352 : 340;
      const QColor ground = Palette::themed(0x1B1D21, 0xF4F6F5);
      test::Host host(card, {width, card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height()},
                      ground);
      const QString file = dir + QStringLiteral("/memory-advice-%1-%2.png")
                                     .arg(QLatin1String(compact ? "compact" : "full"), QLatin1String(look));
      EXPECT_TRUE(host.window.grab().save(file)) << file.toStdString();
      // Memory is tight enough for the advice, and every line of it is whole.
      EXPECT_TRUE(card->isVisible()) << file.toStdString();
      const auto cuts = test::cutTexts(host.window);
      EXPECT_TRUE(cuts.empty()) << file.toStdString() << test::listed(cuts);
    }
  }
}

TEST_F(MemoryAdviceCardTest, theOverviewShowsTheFullCardWhenMemoryIsTight) {
  ViewRegistry registry;
  registry.setSlot(OverviewSlot::memoryAdvice, [](const ViewContext& c, QWidget* parent) -> QWidget* {
    return new MemoryAdviceCard(c.live, c.processes, c.insights, c.insightActions, c.processActions, false, parent);
  });
  const QString dir = QStringLiteral(QEL_ARTIFACTS "/gallery");
  QDir().mkpath(dir);
  for (const char* look : {"light", "dark"}) {
    test::useAppearance(look);
    second(41);
    auto* page = new OverviewPage(fx.context(), registry);
    test::Host host(page, QSize(1092, 700), Palette::themed(0x1B1D21, 0xF4F6F5));
    auto* card = page->findChild<MemoryAdviceCard*>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    second(66, {{"GIMP", 3 * GiB}, {"Thunderbird", GiB}});
    QApplication::processEvents();
    ASSERT_TRUE(card->isVisible());
    // Whole on the page, every row with it.
    const QRect onPage(card->mapTo(page, QPoint(0, 0)), card->size());
    EXPECT_TRUE(page->rect().contains(onPage)) << onPage.y() << " " << onPage.height();
    ASSERT_NE(quitButton(*card, 1), nullptr);
    EXPECT_TRUE(quitButton(*card, 1)->isVisible());
    EXPECT_TRUE(host.window.grab().save(dir + QStringLiteral("/overview-memory-advice-%1.png").arg(QLatin1String(look))));
  }
}

}  // namespace
}  // namespace qel
