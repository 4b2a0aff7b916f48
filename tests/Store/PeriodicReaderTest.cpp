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

// The registry's readers over twelve ticks, each read landing at once: which ticks read.
struct Registered {
  std::vector<int> ran;  // written on the queue, read once it drained
  std::vector<int> taken;
};

TEST(PeriodicReaders, aReaderRestsWhileUnwantedReadsWhatItsJobSaysAndCanBeAskedAtOnce) {
  SerialQueue queue("qel.test");
  std::vector<std::function<void()>> handedOver;
  PeriodicReaders readers(queue, [&](std::function<void()> work) { handedOver.push_back(std::move(work)); });
  int tick = 0;
  bool wanted = true;
  std::vector<int> candidates;  // what the job reads about; none: nothing to read
  bool fresh = false;
  Registered plain, paged, asked;
  readers.add<int>({.every = 4, .read = [&] { plain.ran.push_back(tick); return tick; },
                    .take = [&](int t) { plain.taken.push_back(t); }});
  readers.add<int>({.every = 4, .wanted = [&] { return wanted; }, .read = [&] { paged.ran.push_back(tick); return tick; },
                    .take = [&](int t) { paged.taken.push_back(t); }});
  auto& onDemand = readers.add<int>({.every = 4,
                                     .whileOut = WhileReadOut::holdCount,
                                     .job = [&]() -> ReadJob<int> {
                                       if (candidates.empty()) return {};
                                       return {[&, at = tick] { asked.ran.push_back(at); return at; }, fresh};
                                     },
                                     .take = [&](int t) { asked.taken.push_back(t); }});
  for (tick = 1; tick <= 12; ++tick) {
    wanted = tick < 3 || tick > 6;  // away for a while: back, its first tick reads
    if (tick == 5) candidates = {7};
    fresh = tick == 10;  // something new: read before the count runs out
    if (tick == 11) onDemand.readNow();
    readers.tick();
    ASSERT_TRUE(queue.drain(5s));
    for (auto& work : handedOver) work();
    handedOver.clear();
  }
  EXPECT_EQ(plain.ran, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(plain.taken, plain.ran);
  EXPECT_EQ(paged.ran, (std::vector<int>{1, 7, 11}));
  // Due from the first tick on, but with nothing to read until the fifth; then every fourth, a
  // new candidate at once, and a read asked for between.
  EXPECT_EQ(asked.ran, (std::vector<int>{5, 9, 10, 11}));
  EXPECT_EQ(asked.taken, asked.ran);
}

}  // namespace
