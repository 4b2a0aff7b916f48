#include "Qel/Store/MachineSources.hpp"
#include "tests/Store/StoreHarness.hpp"

using namespace qel;
using namespace qel::test;
using namespace std::chrono_literals;

// The real store with the real readers and a real database, through 130 seconds of simulated
// time (real sampling, fake clock), stopped the way a quit signal stops it.
TEST_F(StoreTest, realReadersFillTodayAndTheDatabase) {
  const Date start = *dayStart("2026-06-15") + 10h + 8min;  // two slots in 130 s
  clock.setNow(start);
  configure = [](StoreServices& s) { useMachineSources(s, nullptr); };
  makeStore();
  store->start();
  ASSERT_TRUE(runUntil(main, [&] { return store->live().tick() == 1; }));
  for (int t = 2; t <= 130; ++t) tick();

  EXPECT_FALSE(store->processes().procs().empty());
  EXPECT_GT(store->live().mem().total, 0u);
  EXPECT_GT(store->live().diskTotal(), 0u);
  const int first = slotOf(start), second = slotOf(start + 129s);
  ASSERT_NE(first, second);
  ASSERT_TRUE(store->day().day()[std::size_t(first)]);
  ASSERT_TRUE(store->day().day()[std::size_t(second)]);
  const int counted =
      store->day().day()[std::size_t(first)]->count + store->day().day()[std::size_t(second)]->count;
  EXPECT_GE(counted, 128);  // every tick with a CPU sample (the first has none)
  store->shutdown();
  store.reset();

  HistoryDB reopened(dir.path() / "data", lock);
  const auto day = reopened.loadDay("2026-06-15");
  ASSERT_TRUE(day[std::size_t(first)]);
  ASSERT_TRUE(day[std::size_t(second)]);
  EXPECT_EQ(day[std::size_t(first)]->count + day[std::size_t(second)]->count, counted);
}
