// The lists of processes hold still while the pointer moves over them, and keep the order of
// their sort key through what happens around them: a sheet closing under a resting pointer, a
// change of language, a change of appearance. A click opens the row that was drawn under the
// pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/Pages/CPU/CPUPage.hpp"
#include "Qel/Pages/TopRow.hpp"
#include "Qel/Processes/ProcessListView.hpp"
#include "Qel/Processes/ProcessRowGeometry.hpp"
#include "Qel/Processes/ProcessTable.hpp"
#include "Qel/Processes/ProcessTableModel.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Window/SheetHost.hpp"
#include "tests/App/AfternoonWindow.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/Window/Pointer.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/support/HandMovedFrames.hpp"

using namespace qel;

namespace {

class ProcessOrder : public ::testing::Test {
 protected:
  ProcessOrder() { Motion::setEnabled(false); }
  ~ProcessOrder() override {
    Loc::set("en", nullptr);
    test::useAppearance("light");
  }

  ProcessTable& table() {
    auto* t = shown.window.findChild<ProcessTable*>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  ProcessListView* list() { return table().findChild<ProcessListView*>(); }
  const ProcessTableModel& model() { return *table().findChild<ProcessTableModel*>(); }
  std::vector<std::int32_t> shownPids() {
    std::vector<std::int32_t> pids;
    for (int row = 0; row < model().rowCount(); ++row) pids.push_back(model().proc(row).pid);
    return pids;
  }
  static void leave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    test::BusyAfternoon::settle();
  }

  // A tick that reshuffles who is busiest and who holds the most memory; the process `ended`
  // is gone from it.
  void publish(std::int32_t ended = 0) {
    ++round_;
    Snapshot s;
    s.tick = day.store->live().tick() + 1;
    s.mem = day.store->live().mem();
    s.procs = day.store->processes().procs();
    std::erase_if(s.procs, [&](const ProcInfo& p) { return p.pid == ended; });
    for (std::size_t i = 0; i < s.procs.size(); ++i) {
      s.procs[i].cpu = double((i * 37 + round_ * 53) % 97) + 0.5;
      s.procs[i].mem = std::uint64_t((i * 29 + round_ * 41) % 89 + 1) << 20;
    }
    day.store->apply(s);
    test::BusyAfternoon::settle();
  }

  // Whether the rows read in the order of the sort key, largest first.
  ::testing::AssertionResult sorted(const char* after) {
    const ProcessTableModel& model = this->model();
    const bool byCpu = day.store->processes().sort() == SortKey::cpu;
    std::string read;
    bool ok = model.rowCount() > 2;
    for (int row = 0; row < model.rowCount(); ++row) {
      const double v = byCpu ? model.proc(row).cpu : double(model.proc(row).mem >> 20);
      read += std::to_string(int(v)) + " ";
      if (row > 0 && v > (byCpu ? model.proc(row - 1).cpu : double(model.proc(row - 1).mem >> 20))) ok = false;
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << after << " the list reads " << read;
  }

  // The settings sheet opens, `change` happens in it, and it closes with the pointer resting over
  // the list, as it does after a click on "Done" that lies above the rows.
  void throughTheSettings(const std::function<void()>& change) {
    day.store->navigation().openSettings();
    test::BusyAfternoon::settle();
    ASSERT_TRUE(shown.root->findChild<SheetHost*>()->sheet());
    change();
    test::BusyAfternoon::settle();
    day.store->navigation().setShowingSettings(false);
    test::BusyAfternoon::settle();
    ASSERT_FALSE(shown.root->findChild<SheetHost*>()->sheet());
    test::pointerFoundOver(list(), {300, 40});
  }

  // The rows read in order as the sheet goes and stay sorted as ticks reshuffle them: the
  // resting pointer aims at nothing. Once it moves they hold still, and sort again as it leaves.
  void sortedUnderTheRestingPointerHeldOnceItMoves(const char* after) {
    EXPECT_TRUE(sorted(after));
    for (int i = 0; i < 3; ++i) {
      publish();
      EXPECT_TRUE(sorted(after)) << "under the resting pointer";
    }
    test::pointerComesOver(list(), {300, 40});
    const auto held = shownPids();
    for (int i = 0; i < 6 && sorted(after); ++i) publish();
    EXPECT_EQ(shownPids(), held) << "under the moving pointer, after " << after;
    EXPECT_FALSE(sorted(after));  // the ticks did reorder them
    leave(list());
    EXPECT_TRUE(sorted(after));
  }

  test::HandMovedFrames frames;  // the pointer's aim lapses only as the tests move the clock
  test::BusyAfternoon day;
  test::AfternoonWindow shown{day, {1180, 780}};
  int round_ = 0;
};

}  // namespace

TEST_F(ProcessOrder, theListKeepsItsSortThroughTheSettingsALanguageAndAnAppearance) {
  day.store->navigation().setPage(Page::overview);
  publish();
  ASSERT_TRUE(sorted("a tick"));

  throughTheSettings([] {});
  sortedUnderTheRestingPointerHeldOnceItMoves("the settings closed");

  throughTheSettings([&] {
    test::useAppearance("dark");
    day.store->set(Setting::appearance, "dark");
  });
  sortedUnderTheRestingPointerHeldOnceItMoves("a change of appearance");

  day.store->processes().setSort(SortKey::mem);
  throughTheSettings([&] {
    Loc::set("de", nullptr);
    day.store->set(Setting::language, "de");
  });
  sortedUnderTheRestingPointerHeldOnceItMoves("a change of language");
}

// The two processes of one name, the search finds both; the pointer comes to the first row and
// stops there. However the ticks reorder them while it aims, a click opens the process that was
// drawn there; the CPU page's busiest processes likewise.
TEST_F(ProcessOrder, aClickOpensTheRowDrawnUnderThePointer) {
  day.store->navigation().setPage(Page::overview);
  day.store->processes().setQuery("firefox");
  publish();
  ASSERT_EQ(model().rowCount(), 2);
  const auto busiest = [&](const std::vector<ProcInfo>& procs) {
    return std::ranges::max(procs, {}, [](const ProcInfo& p) { return p.cpu; }).pid;
  };
  const QRect first = list()->visualRect(model().index(0));
  const QPoint onName = processRowGeometry(list()->viewport()->width(), first.top()).name.center().toPoint();
  test::pointerComesOver(list(), list()->viewport()->mapTo(list(), onName));
  const std::int32_t drawn = model().proc(0).pid;
  for (int i = 0; i < 8 && busiest(day.store->processes().visibleProcs()) == drawn; ++i) publish();
  ASSERT_NE(busiest(day.store->processes().visibleProcs()), drawn);  // sorted, it would be second
  test::click(list()->viewport(), onName);
  EXPECT_EQ(day.store->navigation().detailPID(), drawn);
  day.store->navigation().setDetailPID(std::nullopt);
  leave(list());
  EXPECT_NE(model().proc(0).pid, drawn);

  day.store->navigation().setPage(Page::cpu);
  test::BusyAfternoon::settle();
  const auto rows = [&] {
    auto found = shown.window.findChild<CPUPage*>()->findChildren<TopRow*>();
    std::ranges::sort(found, {}, [](TopRow* r) { return r->parentWidget()->layout()->indexOf(r); });
    return found;
  };
  ASSERT_GT(rows().size(), 2);
  test::pointerMovesTo(&shown.window, {2, 2});
  const QPoint onTop = rows().front()->mapTo(&shown.window, rows().front()->rect().center());
  test::pointerMovesTo(&shown.window, onTop);
  test::pointerMovesTo(&shown.window, onTop + QPoint(1, 0));
  const std::int32_t top = rows().front()->proc().pid;
  for (int i = 0; i < 8 && busiest(day.store->processes().procs()) == top; ++i) publish();
  ASSERT_NE(busiest(day.store->processes().procs()), top);
  test::click(rows().front(), rows().front()->rect().center());
  EXPECT_EQ(day.store->navigation().detailPID(), top);
  day.store->navigation().setDetailPID(std::nullopt);
  // It ends under the pointer, and its row goes once the pointer has left the list.
  publish(top);
  EXPECT_EQ(rows().front()->proc().pid, top);
  test::pointerMovesTo(&shown.window, {2, 2});
  test::BusyAfternoon::settle();
  EXPECT_EQ(rows().front()->proc().pid, busiest(day.store->processes().procs()));
}

// A process ends while the pointer aims at the list: its row stays where it was drawn, faded, so
// the rows below don't move up and a click opens the process drawn under the pointer. The ended row's
// circle selects nothing; its name opens the sheet that says the process ended, and nothing once
// a newcomer has its pid. The row goes as the pointer leaves.
TEST_F(ProcessOrder, aProcessThatEndsUnderTheAimingPointerKeepsItsRowInPlace) {
  day.store->navigation().setPage(Page::overview);
  publish();
  ASSERT_GE(model().rowCount(), 4);
  const auto on = [&](int row, RowPart part) {
    const ProcessRowGeometry g = processRowGeometry(list()->viewport()->width(), list()->visualRect(model().index(row)).top());
    return (part == RowPart::select ? g.select : g.name).center().toPoint();
  };
  test::pointerComesOver(list(), list()->viewport()->mapTo(list(), on(2, RowPart::name)));
  const auto drawn = shownPids();
  const ProcInfo gone = model().proc(1);
  publish(gone.pid);
  ASSERT_FALSE(day.store->processes().proc(gone.pid));
  EXPECT_EQ(shownPids(), drawn);
  EXPECT_TRUE(model().ended(1));
  EXPECT_FALSE(model().ended(2));

  test::click(list()->viewport(), on(2, RowPart::name));
  EXPECT_EQ(day.store->navigation().detailPID(), drawn[2]);
  day.store->navigation().setDetailPID(std::nullopt);
  test::click(list()->viewport(), on(1, RowPart::select));
  EXPECT_TRUE(day.store->processes().selection().empty());
  test::click(list()->viewport(), on(1, RowPart::name));
  EXPECT_EQ(day.store->navigation().detailPID(), gone.pid);
  day.store->navigation().setDetailPID(std::nullopt);

  Snapshot s;
  s.tick = day.store->live().tick() + 1;
  s.mem = day.store->live().mem();
  s.procs = day.store->processes().procs();
  ProcInfo newcomer = gone;
  newcomer.startTime += 500;
  s.procs.push_back(newcomer);
  day.store->apply(s);
  test::BusyAfternoon::settle();
  ASSERT_TRUE(model().ended(1));
  test::click(list()->viewport(), on(1, RowPart::name));
  EXPECT_FALSE(day.store->navigation().detailPID());

  leave(list());
  EXPECT_EQ(std::ranges::count(shownPids(), gone.pid), 1);  // the newcomer's row alone
  for (int row = 0; row < model().rowCount(); ++row) EXPECT_FALSE(model().ended(row));
}
