// The process table and the tray panel's busiest processes hold their order only for a user who
// aims at them: while the pointer moves over them and a few seconds after, never for a pointer
// that merely rests where they appeared, never in an order taken before the CPU figures
// existed; and however fast processes come and go, the rows of those that ended stay few.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/FrameTimer.hpp"
#include "Qel/Kit/ListEngagement.hpp"
#include "Qel/MenuBar/Panel/MenuPanel.hpp"
#include "Qel/MenuBar/Panel/PanelProcRow.hpp"
#include "Qel/Processes/ProcessListView.hpp"
#include "Qel/Processes/ProcessTable.hpp"
#include "Qel/Processes/ProcessTableModel.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/Window/Pointer.hpp"
#include "tests/support/HandMovedFrames.hpp"

using namespace qel;

namespace {

using Pids = std::vector<std::int32_t>;

class ListHold : public test::ShellTest {
 protected:
  ListHold() {
    const ViewContext c = viewContext(*store);
    table = std::make_unique<ProcessTable>(c.processes, c.navigation, c.navigator, c.processBrowsing, c.processActions);
    table->resize(900, 500);
    table->show();
    panel = std::make_unique<MenuPanel>(viewContext(*store), MenuPanel::Actions{});
    panel->setFixedWidth(352);
    panel->show();
    test::settle();
  }
  // One sample of the processes 1 to 3 with these CPU figures, and `more` besides.
  void publish(double one, double two, double three, std::vector<ProcInfo> more = {}) {
    Snapshot s;
    s.procs = {proc(1, one), proc(2, two), proc(3, three)};
    s.procs.insert(s.procs.end(), more.begin(), more.end());
    store->apply(s);
    test::settle();
  }
  static ProcInfo proc(std::int32_t pid, double cpu) {
    return {.pid = pid, .name = "p" + std::to_string(pid), .cpu = cpu, .startTime = 7};
  }

  const ProcessTableModel& rows() { return *table->findChild<ProcessTableModel*>(); }
  QWidget* tableList() { return table->findChild<ProcessListView*>(); }
  QWidget* panelList() { return panel->findChild<QWidget*>(QStringLiteral("topProcesses")); }
  Pids tableOrder() {
    Pids out;
    for (int i = 0; i < rows().rowCount(); ++i) out.push_back(rows().proc(i).pid);
    return out;
  }
  Pids panelOrder() {
    Pids out;
    for (auto* row : panelList()->findChildren<PanelProcRow*>(Qt::FindDirectChildrenOnly))
      if (row->isVisibleTo(panel.get())) out.push_back(row->proc().pid);
    return out;
  }
  // The pointer moves within `widget` to `at`.
  static void moveTo(QWidget* widget, QPoint at) {
    const QPointF p(at);
    QMouseEvent move(QEvent::MouseMove, p, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  void aimAtBoth() {
    test::pointerComesOver(tableList(), {40, 20});
    test::pointerComesOver(panelList(), {40, 20});
  }

  test::HandMovedFrames frames;  // the lists are gone before the clock is given back
  std::unique_ptr<ProcessTable> table;
  std::unique_ptr<MenuPanel> panel;
};

TEST_F(ListHold, aPointerThatOnlyRestsOverTheListsHoldsNothing) {
  publish(50, 40, 30);
  publish(50, 40, 30);
  // Found over them, as when the window opens under it; Qt's first move is where it entered.
  for (QWidget* list : {tableList(), panelList()}) {
    test::pointerFoundOver(list, {40, 20});
    moveTo(list, {40, 20});
  }
  publish(10, 20, 90);
  EXPECT_EQ(tableOrder(), (Pids{3, 2, 1}));
  EXPECT_EQ(panelOrder(), (Pids{3, 2, 1}));
  // A move to another place aims.
  for (QWidget* list : {tableList(), panelList()}) moveTo(list, {42, 21});
  publish(90, 20, 10);
  EXPECT_EQ(tableOrder(), (Pids{3, 2, 1}));
  EXPECT_EQ(panelOrder(), (Pids{3, 2, 1}));
}

TEST_F(ListHold, anOrderFromBeforeTheCpuFiguresIsNotHeld) {
  publish(0, 0, 0);  // the first sample: no process has a CPU figure yet
  aimAtBoth();
  publish(0, 0, 94);
  EXPECT_EQ(tableOrder(), (Pids{3, 1, 2}));
  EXPECT_EQ(panelOrder(), (Pids{3, 1, 2}));
  // That order has figures: it is held.
  publish(50, 60, 1);
  EXPECT_EQ(tableOrder(), (Pids{3, 1, 2}));
  EXPECT_EQ(panelOrder(), (Pids{3, 1, 2}));
}

TEST_F(ListHold, theRowsOfEndedProcessesStayFewWhileProcessesChurn) {
  publish(50, 40, 30);
  publish(50, 40, 30);
  aimAtBoth();
  // A short-lived process a sample, each gone by the next; the user keeps aiming.
  for (int i = 0; i < 200; ++i) {
    publish(50, 40, 30, {proc(1000 + i, 99)});
    moveTo(tableList(), {40, 20 + i % 2});
  }
  const auto held = tableOrder();
  ASSERT_EQ(held.size(), 3 + 1 + ProcessTableModel::kMostEnded);
  EXPECT_EQ(Pids(held.begin(), held.begin() + 3), (Pids{1, 2, 3}));
  EXPECT_EQ(held.back(), 1199);  // the running one
  EXPECT_EQ(held[3], 1199 - std::int32_t(ProcessTableModel::kMostEnded));  // those that ended last stay
  EXPECT_TRUE(rows().ended(3));
  EXPECT_FALSE(rows().ended(int(held.size()) - 1));

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(tableList(), &leave);
  test::settle();
  EXPECT_EQ(tableOrder(), (Pids{1199, 1, 2, 3}));
  EXPECT_FALSE(rows().ended(0));
}

TEST_F(ListHold, theHoldEndsSecondsAfterThePointerLastMoved) {
  publish(50, 40, 30);
  publish(50, 40, 30);
  aimAtBoth();
  frames.advance(ListEngagement::kAimMs - 500);
  moveTo(tableList(), {60, 30});  // the table's pointer moves again; the panel's rests
  frames.advance(400);
  publish(10, 20, 90);
  EXPECT_EQ(tableOrder(), (Pids{1, 2, 3}));
  EXPECT_EQ(panelOrder(), (Pids{1, 2, 3}));
  frames.advance(200);  // the panel's aim lapsed: it sorts at once, under the resting pointer
  test::settle();
  EXPECT_EQ(tableOrder(), (Pids{1, 2, 3}));
  EXPECT_EQ(panelOrder(), (Pids{3, 2, 1}));
  frames.advance(ListEngagement::kAimMs - 500);
  test::settle();
  EXPECT_EQ(tableOrder(), (Pids{3, 2, 1}));
}

}  // namespace
