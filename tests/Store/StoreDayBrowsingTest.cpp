#include <unistd.h>

#include "Qel/Text/Loc.hpp"
#include "tests/History/HistoryFixture.hpp"
#include "tests/Store/StoreHarness.hpp"

using namespace qel;
using namespace qel::test;
using namespace std::chrono_literals;

namespace {

DayBucket bucket(double cpu, int count = 60, double pressure = 20, std::string top = {}) {
  return {.cpu = cpu, .mem = 0.5, .pressure = pressure, .peak = cpu + 0.1, .top = std::move(top), .topCPU = 180, .count = count};
}

class BrowsedDay : public StoreTest {
 protected:
  // Today is 2026-06-15, 10:00; the history holds the given past days (one slot each).
  void begin(const std::vector<std::string>& past) {
    makeStore();
    for (const auto& d : past) store->history()->save(d, 60, bucket(0.1));
    store->start();
    ASSERT_TRUE(runUntil(main, [&] { return store->live().tick() == 1; }));
  }
  std::string shown() const { return store->shownDay().viewDay().value_or("today"); }
};

}  // namespace

TEST_F(BrowsedDay, stepsThroughTheRecordedDaysAndStopsAtBothEnds) {
  begin({"2026-06-10", "2026-06-14", "2026-06-12"});
  EXPECT_FALSE(store->shownDay().canStepDay(1));
  store->shownDay().stepDay(1);
  EXPECT_EQ(shown(), "today");
  store->shownDay().setRingMode(RingMode::live);
  store->shownDay().select(10);
  store->shownDay().stepDay(-1);
  EXPECT_EQ(shown(), "2026-06-14");
  EXPECT_EQ(store->shownDay().ringMode(), RingMode::day);
  EXPECT_FALSE(store->shownDay().selectedSlot());
  store->shownDay().stepDay(-1);
  store->shownDay().stepDay(-1);
  EXPECT_EQ(shown(), "2026-06-10");
  EXPECT_FALSE(store->shownDay().canStepDay(-1));
  store->shownDay().stepDay(-1);
  EXPECT_EQ(shown(), "2026-06-10");
  EXPECT_TRUE(store->shownDay().canStepDay(3));
  store->shownDay().stepDay(3);
  EXPECT_EQ(shown(), "today");
  EXPECT_EQ(store->shownDay().buckets(), store->day().day());
}

TEST_F(BrowsedDay, withoutPastDaysThereIsNowhereToStep) {
  begin({});
  EXPECT_FALSE(store->shownDay().canStepDay(-1));
  EXPECT_FALSE(store->shownDay().canStepDay(1));
}

TEST_F(BrowsedDay, selectingThePresentClearsTheSelection) {
  begin({"2026-06-14"});
  const int now = store->day().nowSlot();
  ASSERT_EQ(store->shownDay().maxSlot(), now);
  store->shownDay().select(now - 1);
  EXPECT_EQ(store->shownDay().selectedSlot(), now - 1);
  EXPECT_EQ(store->shownDay().moment().label, "Today 09:50");
  EXPECT_FALSE(store->shownDay().moment().cpu);
  store->shownDay().select(now + 5);
  EXPECT_FALSE(store->shownDay().selectedSlot());
  EXPECT_TRUE(store->shownDay().moment().isNow);
  store->shownDay().select(-5);
  EXPECT_EQ(store->shownDay().selectedSlot(), 0);

  store->shownDay().setRingMode(RingMode::live);
  store->shownDay().select(58);
  const Moment m = store->shownDay().moment();
  EXPECT_EQ(m.label, "1 s ago");
  EXPECT_EQ(m.cpu, store->live().cpuHist()[58]);
  store->shownDay().select(59);
  EXPECT_FALSE(store->shownDay().selectedSlot());

  // On a past day the last slot is a slot like any other.
  store->shownDay().showDay("2026-06-14");
  store->shownDay().select(143);
  EXPECT_EQ(store->shownDay().selectedSlot(), 143);
  store->shownDay().select(60);
  EXPECT_EQ(store->shownDay().moment(), (Moment{.label = "Yesterday 10:00", .cpu = 0.1, .mem = 0.5, .isNow = false}));
}

TEST_F(BrowsedDay, pastDayMomentIsItsDailyAverage) {
  makeStore();
  store->history()->save("2026-06-14", 10, bucket(0.2));
  store->history()->save("2026-06-14", 20, bucket(0.4));
  store->start();
  store->shownDay().showDay("2026-06-14");
  const Moment m = store->shownDay().moment();
  EXPECT_EQ(m.label, "Yesterday, daily average");
  EXPECT_NEAR(*m.cpu, 0.3, 1e-12);
  store->shownDay().showDay("2026-06-01");  // nothing recorded
  EXPECT_EQ(store->shownDay().moment(), (Moment{.label = "Mon, Jun 1", .cpu = {}, .mem = {}, .isNow = false}));
}

TEST_F(BrowsedDay, dayLabelsAreInTheInterfaceLanguage) {
  begin({});
  EXPECT_EQ(store->shownDay().shortDay("2024-03-05"), "Mar 5");
  EXPECT_EQ(store->shownDay().shortDay("2024-13-05"), "2024-13-05");
  EXPECT_EQ(store->shownDay().dayTitle("2026-06-12"), "Fri, Jun 12");
  EXPECT_EQ(store->shownDay().dayTitle("junk"), "Today");
  Loc::set("de", nullptr);
  EXPECT_EQ(store->shownDay().shortDay("2024-03-05"), "5. März");
  EXPECT_EQ(store->shownDay().dayTitle("2026-06-12"), "Fr., 12. Juni");
  Loc::set("system", nullptr);
}

TEST_F(BrowsedDay, eventsComeFromBusySlotsThenFlaggedOnes) {
  makeStore();
  const std::string day = "2026-06-14";
  auto& h = *store->history();
  h.save(day, 1, bucket(0.9, 29));                         // too few samples
  h.save(day, 2, bucket(0.6, 30, 20, "make"));             // just busy enough
  h.save(day, 3, bucket(0.7, 60, 80));                     // CPU wins over memory
  h.save(day, 4, bucket(0.1, 60, 60));                     // memory
  h.add(DayEvent{.slot = 3, .isMemory = false, .title = "dropped", .detail = ""}, day);
  h.add(DayEvent{.slot = 9, .isMemory = true, .title = "kept", .detail = ""}, day);
  h.add(DayEvent{.slot = 9, .isMemory = true, .title = "second", .detail = ""}, day);
  store->start();
  store->shownDay().showDay(day);
  const auto events = store->shownDay().events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], (DayEvent{.slot = 2, .isMemory = false, .title = "CPU busy",
                                 .detail = "CPU averaged 60% over these 10 minutes and peaked at 70%. The top process "
                                           "at the time was make (180%)."}));
  EXPECT_EQ(events[1].detail, "CPU averaged 70% over these 10 minutes and peaked at 80%.");
  EXPECT_EQ(events[2], (DayEvent{.slot = 4, .isMemory = true, .title = "Memory is tight",
                                 .detail = "Memory pressure averaged 60% over these 10 minutes, with 50% in use."}));
  EXPECT_EQ(events[3].title, "kept");
  store->shownDay().select(8);  // beside the event: the slot clicked, and the event's note
  EXPECT_EQ(store->shownDay().selectedSlot(), 8);
  EXPECT_EQ(store->shownDay().selectedEvent()->title, "kept");
  store->shownDay().select(3);  // its own event before the one beside it
  EXPECT_EQ(store->shownDay().selectedEvent()->slot, 3);
  store->shownDay().select(5);
  EXPECT_EQ(store->shownDay().selectedEvent()->slot, 4);
  store->shownDay().select(7);
  EXPECT_FALSE(store->shownDay().selectedEvent());
  store->shownDay().setRingMode(RingMode::live);
  store->shownDay().select(9);
  EXPECT_FALSE(store->shownDay().selectedEvent());
}

TEST_F(BrowsedDay, aClickOnThePresentSlotIsThePresentWhateverLiesBesideIt) {
  makeStore();
  const int now = slotOf(clock.now());
  store->history()->save("2026-06-15", now - 1, bucket(0.9));  // an event just before the present
  store->start();
  ASSERT_TRUE(runUntil(main, [&] { return store->live().tick() == 1; }));
  ASSERT_EQ(store->shownDay().events().size(), 1u);
  store->shownDay().select(now);
  EXPECT_FALSE(store->shownDay().selectedSlot());
  EXPECT_TRUE(store->shownDay().moment().isNow);
  store->shownDay().select(now - 2);  // the slot clicked; the event beside it is read
  EXPECT_EQ(store->shownDay().selectedSlot(), now - 2);
  EXPECT_EQ(store->shownDay().moment().label, "Today 09:40");
  EXPECT_EQ(store->shownDay().selectedEvent()->slot, now - 1);
}

TEST_F(BrowsedDay, aPastDaysCalmHeadlineSpeaksOfThatDay) {
  makeStore();
  store->history()->save("2026-06-14", 10, bucket(0.9));
  store->history()->save("2026-06-13", 10, bucket(0.1));
  store->history()->save("2026-06-15", 10, bucket(0.9));
  store->history()->save("2026-06-15", 20, bucket(0.9));
  store->start();
  ASSERT_TRUE(runUntil(main, [&] { return store->live().tick() == 1; }));
  const auto detail = [&] { return store->shownDay().status().detail; };
  EXPECT_EQ(detail(), "Qel noticed 2 things today. Click a dot outside the ring to see what happened.");
  store->shownDay().showDay("2026-06-14");
  EXPECT_EQ(detail(), "Qel noticed 1 thing that day. Click a dot outside the ring to see what happened.");
  store->shownDay().showDay("2026-06-13");
  EXPECT_EQ(detail(), "Drag the ring on the left to look back at the load at any time of that day.");
}

TEST_F(BrowsedDay, statusTakesTheFirstRowThatHolds) {
  struct Case {
    const char* what;
    double cpu, pressure;
    ThermalState thermal;
    bool procs;
    StatusLine line;
    std::uint64_t compressed = 100, swapped = 0;  // what the system made room with
  };
  const std::vector<Case> cases{
      {"very busy", 0.85, 80, ThermalState::critical, false,
       {Level::high, "CPU is very busy", "a process is using 0%. The fans may spin up."}},
      {"hot", 0.84, 80, ThermalState::serious, true,
       {Level::high, "Computer is running hot",
        "The system is already slowing down to cool off. Stop the most power-hungry app first."}},
      {"tight", 0.84, 60, ThermalState::fair, true,
       {Level::notable, "Memory is getting tight",
        "The system is compressing memory. Quitting apps you aren't using will help."}},
      {"tight, swapping", 0.84, 60, ThermalState::fair, true,
       {Level::notable, "Memory is getting tight", "The system is using swap. Quitting apps you aren't using will help."},
       0, 4096},
      {"tight, neither", 0.84, 60, ThermalState::fair, true,
       {Level::notable, "Memory is getting tight",
        "Most of the memory is in use. Quitting apps you aren't using will help."},
       0, 0},
      {"a bit busy", 0.6, 59, ThermalState::nominal, true, {Level::notable, "A bit busy", "Mostly alpha, at 50% CPU"}},
      {"calm", 0.59, 59, ThermalState::nominal, true,
       {Level::calm, "All calm", "Drag the ring on the left to look back at the load at any time today."}},
  };
  for (const auto& c : cases) {
    {
      std::lock_guard l(script.m);
      script.defaultCpu.total = c.cpu;
      script.mem.pressure = c.pressure;
      script.mem.compressed = c.compressed;
      script.mem.swapUsed = c.swapped;
      script.thermal = c.thermal;
      if (!c.procs) script.procs.clear();
    }
    makeStore();
    store->start();
    ASSERT_TRUE(runUntil(main, [&] { return store->live().tick() == 1; }));
    EXPECT_EQ(store->shownDay().status(), c.line) << c.what;
    std::lock_guard l(script.m);
    script.procs = {{.pid = 10, .name = "alpha", .cpu = 50}, {.pid = 11, .name = "beta", .cpu = 50}};
  }
}

TEST_F(BrowsedDay, theProgramsOwnCommandsAreNeverTheBusiestProcess) {
  // The program's lsof, and the child it forks, spike while a worker holds the CPU.
  {
    std::lock_guard l(script.m);
    script.defaultCpu.total = 0.7;
    script.procs = {{.pid = 10, .name = "worker", .cpu = 70},
                    {.pid = 12, .name = "lsof", .cpu = 95, .ppid = std::int32_t(::getpid())},
                    {.pid = 13, .name = "lsof", .cpu = 90, .ppid = 12}};
  }
  begin({});
  EXPECT_EQ(store->shownDay().status().detail, "Mostly worker, at 70% CPU");
  EXPECT_EQ(store->day().day()[std::size_t(store->day().nowSlot())]->top, "worker");  // the slot's top process
}

TEST_F(BrowsedDay, searchIgnoresCaseInEveryScriptAndTheOrderIsStable) {
  {
    std::lock_guard l(script.m);
    script.procs = {{.pid = 1, .name = "Телеграм", .cpu = 5},  {.pid = 2, .name = "ΣΊΣΥΦΟΣ", .cpu = 9},
                    {.pid = 3, .name = "Straße", .cpu = 5},    {.pid = 4, .name = "telegram-cli", .cpu = 5, .mem = 9},
                    {.pid = 5, .name = "TELEGRAM", .cpu = 7},  {.pid = 6, .name = "日本語入力", .cpu = 1}};
  }
  begin({});
  auto pids = [&](std::string query) {
    store->processes().setQuery(std::move(query));
    std::vector<std::int32_t> out;
    for (const auto& p : store->processes().visibleProcs()) out.push_back(p.pid);
    return out;
  };
  EXPECT_EQ(pids(""), (std::vector<std::int32_t>{2, 5, 1, 3, 4, 6}));
  EXPECT_EQ(pids("  теЛЕГ "), std::vector<std::int32_t>{1});
  EXPECT_EQ(pids("σίσυφος"), std::vector<std::int32_t>{2});
  EXPECT_EQ(pids("STRASSE"), std::vector<std::int32_t>{3});
  EXPECT_EQ(pids("本語"), std::vector<std::int32_t>{6});
  EXPECT_EQ(pids("Telegram"), (std::vector<std::int32_t>{5, 4}));
  store->processes().setSort(SortKey::mem);
  EXPECT_EQ(pids("Telegram"), (std::vector<std::int32_t>{4, 5}));
  EXPECT_TRUE(pids("telegrаm").empty());  // a Cyrillic "а" is another letter
}

TEST_F(BrowsedDay, erasingForgetsEverythingOrSaysItCouldNot) {
  test::FailingCommits hook;
  begin({"2026-06-14"});
  store->shownDay().showDay("2026-06-14");
  store->history()->recordedDays();  // every earlier write has committed
  hook.failNext(1);  // the deletion fails and is rolled back: everything stays
  store->eraseHistory();
  ASSERT_TRUE(runUntil(main, [&] { return store->navigation().toast() == "History could not be erased"; }));
  EXPECT_EQ(store->day().recordedDays().size(), 1u);
  EXPECT_TRUE(store->day().day()[std::size_t(store->day().nowSlot())]);
  EXPECT_EQ(store->shownDay().viewDay(), "2026-06-14");

  store->eraseHistory();
  ASSERT_TRUE(runUntil(main, [&] { return store->navigation().toast() == "History erased"; }));
  EXPECT_TRUE(store->day().recordedDays().empty());
  EXPECT_FALSE(store->shownDay().viewDay());
  EXPECT_FALSE(store->day().day()[std::size_t(store->day().nowSlot())]);
  EXPECT_EQ(store->insights().insight().baselineDays(), 0);
}

TEST_F(BrowsedDay, aCleanUpThatFailsAfterTheRowsAreGoneIsANoteNotAFailure) {
  begin({"2026-06-14"});
  store->shownDay().showDay("2026-06-14");
  // An imported older file that can't be removed.
  std::filesystem::create_directories(dir.path() / "data" / "day.json.imported" / "x");
  store->eraseHistory();
  ASSERT_TRUE(runUntil(main, [&] {
    return store->navigation().toast() && store->navigation().toast()->starts_with("History erased, but");
  }));
  EXPECT_NE(store->navigation().toast()->find("day.json.imported"), std::string::npos);
  EXPECT_TRUE(store->day().recordedDays().empty());
  EXPECT_FALSE(store->shownDay().viewDay());
  EXPECT_FALSE(store->day().day()[std::size_t(store->day().nowSlot())]);
  EXPECT_TRUE(store->history()->recordedDays().empty());
}

TEST_F(BrowsedDay, aPrunedDayOnShowFallsBackToToday) {
  begin({"2026-06-14"});
  store->shownDay().showDay("2026-06-14");
  store->history()->prune("2026-06-15");
  store->day().refreshHistoryInfo();
  EXPECT_FALSE(store->shownDay().viewDay());
}

// Today on show is the recorded day: it hears each sample recorded, and a prune that takes the
// browsed day, whichever act brings it (here a shorter retention), brings today back.
TEST_F(BrowsedDay, theDayOnShowFollowsTheRecordedDay) {
  begin({"2026-06-01", "2026-06-14"});
  int heard = 0;
  const auto subscription = store->shownDay().changed().subscribe([&] { ++heard; });
  tick();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(store->shownDay().buckets(), store->day().day());

  store->history()->save("2026-06-15", 0, DayBucket{.count = 1});  // today counts as recorded
  store->shownDay().showDay("2026-06-01");
  store->shownDay().setSelectedSlot(60);
  store->set(Setting::keepDays, 7);
  EXPECT_FALSE(store->shownDay().viewDay());
  EXPECT_FALSE(store->shownDay().selectedSlot());
}

namespace {
// 29 March 2026: clocks in Berlin go from 02:00 to 03:00, so 14:30 is 13.5 hours after midnight.
class SpringForward : public StoreTest {
 protected:
  SpringForward() : StoreTest(*dayStart("2026-03-29") + 13h + 30min) {}
};
}  // namespace

TEST_F(SpringForward, slotsComeFromTheWallClock) {
  {
    std::lock_guard l(script.m);
    script.procs = {{.pid = 40, .name = "Render", .cpu = 100}};
  }
  makeStore();
  store->start();
  ASSERT_TRUE(runUntil(main, [&] { return store->live().tick() == 1; }));
  EXPECT_EQ(store->day().nowSlot(), 87);
  while (store->live().tick() < 180) tick();
  ASSERT_EQ(store->day().flaggedEvents().size(), 1u);
  EXPECT_EQ(store->day().flaggedEvents()[0].slot, 87);
  EXPECT_EQ(store->day().day()[87]->count, 180);
  store->shownDay().select(85);
  EXPECT_EQ(store->shownDay().moment().label, "Today 14:10");
}
