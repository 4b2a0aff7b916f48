// The overview holds still as its figures change, in every language, at the window's default and
// smallest sizes: while the status goes from calm to busy and back under a long or a short name,
// and nine or a thousand processes run, the status's actions, the metric rows and the process
// table's header and rows keep their places under the pointer.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <map>
#include <string>

#include "Qel/Processes/ProcessListView.hpp"
#include "Qel/Processes/ProcessTable.hpp"
#include "Qel/Sheets/Reports/StretchButton.hpp"
#include "tests/App/AfternoonWindow.hpp"
#include "tests/support/InEveryLanguage.hpp"

using namespace qel;

namespace {

class OverviewStill : public test::InEveryLanguage {
 protected:
  // One more second at `load` with `procs` running, the rest as it was.
  void step(double load, std::vector<ProcInfo> procs) {
    const LiveState& live = day.store->live();
    Snapshot s;
    s.tick = live.tick() + 1;
    s.cpu = CPUSample{.total = load, .user = load, .perCore = {load, load}};
    s.mem = live.mem();
    s.thermal = live.thermal();
    s.gpu = live.gpu();
    s.procs = std::move(procs);
    day.store->apply(s);
    test::BusyAfternoon::settle();
  }

  // Where each control stands in the window.
  static std::map<std::string, QRect> places(const QWidget& window) {
    std::map<std::string, QRect> at;
    const auto keep = [&](const std::string& name, const QWidget* w) {
      if (w) at[name] = QRect(w->mapTo(&window, QPoint()), w->size());
    };
    keep("stretch", window.findChild<StretchButton*>());
    keep("replay", window.findChild<QWidget*>(QStringLiteral("replayButton")));
    for (const char* row : {"cpuRow", "memRow", "netRow", "diskRow", "energyRow"})
      keep(row, window.findChild<QWidget*>(QString::fromLatin1(row)));
    for (const char* name : {"processTitle", "processSort", "processSearch"})
      keep(name, window.findChild<QWidget*>(QString::fromLatin1(name)));
    if (const auto* list = window.findChild<ProcessListView*>()) keep("rows", list->viewport());
    return at;
  }

  test::BusyAfternoon day;
};

std::string text(QRect r) {
  return std::to_string(r.width()) + "×" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
         std::to_string(r.y());
}

std::vector<ProcInfo> running(int count, const std::string& top, double topCPU) {
  std::vector<ProcInfo> procs{{.pid = 7001, .name = top, .path = "/usr/bin/" + top, .cpu = topCPU, .mem = 90ull << 20}};
  for (int i = 1; i < count; ++i)
    procs.push_back({.pid = 8000 + i, .name = "worker", .path = "/usr/bin/worker", .cpu = 0.5, .mem = 4ull << 20});
  return procs;
}

TEST_P(OverviewStill, itsControlsKeepTheirPlacesAsTheFiguresChange) {
  for (const QSize size : {QSize(1180, 780), QSize(1040, 700)}) {
    test::AfternoonWindow shown(day, size);
    day.store->navigation().setPage(Page::overview);
    step(0.1, running(9, "sh", 3));  // all calm
    const auto calm = places(shown.window);
    ASSERT_EQ(calm.size(), 11u);
    struct Step {
      const char* what;
      double load;
      int count;
      const char* top;
    };
    const Step steps[] = {{"very busy under a long name", 0.97, 9, "gst-plugin-scanner-helper-daemon"},
                          {"busy under a short name", 0.7, 9, "sh"},
                          {"very busy under a short name", 0.9, 1000, "sh"},
                          {"a little busy, a thousand processes", 0.62, 1000, "x86_64-linux-gnu-ld.bfd"},
                          {"calm again, nine processes", 0.1, 9, "sh"}};
    for (const Step& s : steps) {
      step(s.load, running(s.count, s.top, s.load * 400));
      const auto now = places(shown.window);
      for (const auto& [name, place] : calm)
        EXPECT_TRUE(now.at(name) == place) << code().toStdString() << " at " << size.width() << " × " << size.height()
                                           << ", " << s.what << ": " << name << " moved from " << text(place) << " to "
                                           << text(now.at(name));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OverviewHoldsStill, OverviewStill, test::kEveryLanguage, test::languageName);

}  // namespace
