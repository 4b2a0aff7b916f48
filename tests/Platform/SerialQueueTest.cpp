#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <chrono>
#include <thread>

#include "Qel/Platform/Runtime/SerialQueue.hpp"
#include "Qel/Platform/Runtime/ThreadStart.hpp"
#include "tests/support/FakeClock.hpp"
#include "tests/support/ManualExecutor.hpp"

using namespace qel;
using qel::test::FakeClock;
using qel::test::ManualExecutor;
using namespace std::chrono_literals;

TEST(SerialQueue, runsInOrderAndSyncSeesEarlierWork) {
  SerialQueue q("qel.test");
  std::vector<int> seen;
  for (int i = 0; i < 100; ++i) q.async([&, i] { seen.push_back(i); });
  const auto size = q.sync([&] { return seen.size(); });
  EXPECT_EQ(size, 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
  // Nested sync on the queue itself runs inline instead of deadlocking.
  EXPECT_EQ(q.sync([&] { return q.sync([] { return 7; }); }), 7);
}

TEST(SerialQueue, stopRunsQueuedWorkAndInterruptsSleep) {
  std::atomic<int> ran{0};
  std::atomic<bool> sleptFully{true};
  const auto start = std::chrono::steady_clock::now();
  {
    SerialQueue q("qel.test");
    q.async([&] { sleptFully = q.sleep(30s); });
    q.async([&] { ++ran; });
    std::this_thread::sleep_for(20ms);
  }  // destructor stops and joins
  EXPECT_FALSE(sleptFully);
  EXPECT_EQ(ran, 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(SerialQueue, syncAndDrainAfterStopDoNotWait) {
  SerialQueue q("qel.test");
  q.stop();
  EXPECT_EQ(q.sync([] { return 3; }), 3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(q.drain(60s));  // nothing is left to run
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// With no room for its thread (a machine out of processes) a queue loses no work and blocks no
// caller: its work waits, a caller that waits for it runs it in order, and once the system has
// room the worker takes over.
TEST(SerialQueue, withoutRoomForItsThreadItKeepsItsWorkUntilOneStarts) {
  const auto here = std::this_thread::get_id();
  std::vector<int> seen;
  std::optional<SerialQueue> q;
  {
    RefusedStarts refused;
    q.emplace("qel.test");
    q->async([&] { seen.push_back(1); });
    q->async([&] { seen.push_back(2); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(waitingStarts(), std::vector<std::string>{"qel.test"});
    // Nested work on the queue runs inline as ever.
    EXPECT_EQ(q->sync([&] {
      seen.push_back(3);
      return q->isCurrent() ? q->sync([] { return 7; }) : 0;
    }), 7);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(q->isCurrent());
    q->async([&] { seen.push_back(4); });
    EXPECT_FALSE(retryWaitingStarts());
  }
  EXPECT_TRUE(retryWaitingStarts());
  EXPECT_TRUE(waitingStarts().empty());
  EXPECT_NE(q->sync([] { return std::this_thread::get_id(); }), here);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SerialQueue, withoutEverAThreadDrainAndStopRunWhatIsQueued) {
  RefusedStarts refused;
  std::vector<int> seen;
  {
    SerialQueue q("qel.test");
    q.async([&] { seen.push_back(1); });
    EXPECT_TRUE(q.drain(0ms));
    q.async([&] { seen.push_back(2); });
  }  // stopped: its last work runs here
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(waitingStarts().empty());
}

TEST(ManualExecutor, runsDelayedWorkWhenTheClockReachesIt) {
  FakeClock clock;
  ManualExecutor main(clock);
  std::vector<std::string> log;
  main.postAfter(1500ms, [&] { log.push_back("late"); });
  main.post([&] {
    log.push_back("now");
    main.post([&] { log.push_back("chained"); });
  });
  EXPECT_EQ(main.runUntilIdle(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"now", "chained"}));
  clock.advance(1499ms);
  EXPECT_EQ(main.runUntilIdle(), 0);
  clock.advance(1ms);
  EXPECT_EQ(main.runUntilIdle(), 1);
  EXPECT_EQ(log.back(), "late");
}
