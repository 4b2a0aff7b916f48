#include "Qel/Store/PeriodicReader.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace qel;
using namespace std::chrono_literals;

namespace {

// The ticks of twelve whose reads ran, for a reader of every third tick whose read started on
// tick t lands after tick t + outFor (the test is the main thread), one also asked for on `askedOn`.
std::vector<int> readTicks(WhileReadOut whileOut, int outFor, int askedOn = 0) {
  std::mutex m;
  std::vector<std::function<void()>> handedOver;
  std::vector<int> ran;  // written on the queue, read once it drained
  SerialQueue queue("qel.test");
  PeriodicReader<int> reader(queue, 3, whileOut, [&](std::function<void()> work) {
    std::lock_guard l(m);
    handedOver.push_back(std::move(work));
  }, [](int) {});
  for (int t = 1, landsAfter = 0; t <= 12; ++t) {
    const std::size_t before = ran.size();
    if (reader.due() || t == askedOn) reader.start([&ran, t] { ran.push_back(t); return t; });
    EXPECT_TRUE(queue.drain(5s));
    if (ran.size() > before) landsAfter = t + outFor;
    if (t < landsAfter) continue;
    std::lock_guard l(m);
    for (auto& work : handedOver) work();
    handedOver.clear();
  }
  return ran;
}

TEST(PeriodicReader, readsEveryNthTickOneAtATimeAndItsCountWhileOneIsOutGoesOnStartsOverOrWaits) {
  EXPECT_EQ(readTicks(WhileReadOut::countOn, 0), (std::vector<int>{1, 4, 7, 10}));
  // Each read out (running, or its result not yet taken) for four ticks.
  EXPECT_EQ(readTicks(WhileReadOut::countOn, 4), (std::vector<int>{1, 6, 11}));
  EXPECT_EQ(readTicks(WhileReadOut::skip, 4), (std::vector<int>{1, 7}));
  EXPECT_EQ(readTicks(WhileReadOut::holdCount, 4), (std::vector<int>{1, 8}));
  EXPECT_EQ(readTicks(WhileReadOut::countOn, 4, 3), (std::vector<int>{1, 6, 11}));  // asked while one is out
  // A read asked for between due ticks begins the count again, except the skipping reader's.
  EXPECT_EQ(readTicks(WhileReadOut::holdCount, 0, 2), (std::vector<int>{1, 2, 5, 8, 11}));
  EXPECT_EQ(readTicks(WhileReadOut::skip, 0, 2), (std::vector<int>{1, 2, 4, 7, 10}));
}

}  // namespace
