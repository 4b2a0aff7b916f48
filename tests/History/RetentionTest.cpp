#include <gtest/gtest.h>

#include "Qel/History/Retention.hpp"
#include "Qel/Platform/Runtime/Calendar.hpp"

using namespace qel;

TEST(Retention, oldDaysGoOnlyCountedFromDaysThatWereRecorded) {
  using Days = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string today;
    Days recorded;
    int keep;
    std::optional<std::string> before;
    Days unsure{};
  };
  const Case cases[] = {
      {"every day recorded", "2026-06-15", {"2026-06-15", "2026-06-14", "2026-05-01"}, 30, "2026-05-16"},
      {"today not recorded yet", "2026-06-15", {"2026-06-14", "2026-05-01"}, 30, std::nullopt},
      {"clock years ahead", "2031-03-02", {"2031-03-02", "2026-06-15", "2026-06-10"}, 30, "2026-05-17"},
      {"clock years ahead, short window", "2031-03-02", {"2031-03-02", "2026-06-15", "2026-06-10"}, 3,
       "2026-06-13"},
      {"first day after two months off", "2026-08-20", {"2026-08-20", "2026-06-15", "2026-06-01"}, 30,
       "2026-05-17"},
      {"second day after two months off", "2026-08-21", {"2026-08-21", "2026-08-20", "2026-06-15"}, 30,
       "2026-07-22"},
      {"a future day left by a wrong clock", "2026-06-15", {"2031-03-02", "2026-06-15", "2026-06-14"}, 7,
       "2026-06-08"},
      {"the day before midnight was written by a run whose clock jumped", "2031-03-03",
       {"2031-03-03", "2031-03-02", "2026-06-15", "2026-06-10"}, 30, "2026-05-17", {"2031-03-02", "2031-03-03"}},
      {"every earlier day unsure", "2031-03-03", {"2031-03-03", "2031-03-02"}, 30, std::nullopt, {"2031-03-02"}},
      {"only today", "2026-06-15", {"2026-06-15"}, 7, std::nullopt},
      {"keep everything", "2026-06-15", {"2026-06-15", "2020-01-01"}, 0, std::nullopt},
      {"not a day key", "soon", {"soon", "2020-01-01"}, 7, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(pruneBefore(c.today, c.recorded, c.keep, c.unsure), c.before) << c.what;
}

TEST(Retention, aJumpIsMeasuredFromTheNewestEarlierDay) {
  const std::vector<std::string> stored{"2026-06-15", "2026-06-10", "2031-03-02"};
  EXPECT_TRUE(jumpsPastHistory("2031-03-01", stored, 30));
  EXPECT_TRUE(jumpsPastHistory("2026-07-16", stored, 30));
  EXPECT_FALSE(jumpsPastHistory("2026-07-15", stored, 30));   // exactly the retention
  EXPECT_FALSE(jumpsPastHistory("2031-03-03", stored, 30));   // the day after a stored one
  EXPECT_FALSE(jumpsPastHistory("2026-06-16", stored, 30));   // a later day ahead is no gap
  EXPECT_FALSE(jumpsPastHistory("2026-06-01", stored, 30));   // nothing stored before it
  EXPECT_FALSE(jumpsPastHistory("2031-03-01", stored, 0));    // kept forever: nothing to guard
}

TEST(Retention, aRunTellsTheRealTimeFromTheLastNoteOfItsBoot) {
  using namespace std::chrono_literals;
  const Date noon = *dayStart("2026-06-15") + 12h;
  const ClockNote note{"boot-a", 3600, qel::toSeconds(noon), qel::toSeconds(noon - 2h)};
  struct Case {
    const char* what;
    Date wall;
    std::string boot;
    Seconds sinceBoot;
    std::optional<ClockNote> last;
    ClockRange range;
    std::vector<std::string> recorded{"2026-06-14", "2026-06-13"};
  };
  const Case cases[] = {
      {"same boot, clock as it was", noon + 1h, "boot-a", 7200s, note, {noon - 1h, noon + 1h}},
      {"same boot, clock set ten days ahead", noon + 241h, "boot-a", 7200s, note, {noon - 1h, noon + 1h}},
      {"same boot, clock set back", noon - 48h, "boot-a", 7200s, note, {noon - 1h, noon + 1h}},
      {"a new boot: the time off may be a clock set ahead", noon + 241h, "boot-b", 600s, note,
       {noon + 10min, noon + 241h}},
      {"a new boot behind the note", noon - 48h, "boot-b", 600s, note, {noon - 48h, noon - 48h}},
      {"a note of a later uptime is another boot's", noon + 241h, "boot-a", 60s, note, {noon + 1min, noon + 241h}},
      {"no boot id", noon + 241h, "", 7200s, note, {noon + 2h, noon + 241h}},
      {"no note: no later than the day after the newest day", noon + 241h, "boot-a", 7200s, std::nullopt,
       {*dayStart("2026-06-15"), noon + 241h}},
      {"no note, today recorded", noon, "boot-a", 7200s, std::nullopt, {noon, noon}, {"2026-06-15", "2026-06-14"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(startRange(c.wall, c.boot, c.sinceBoot, c.last, c.recorded, {}), c.range) << c.what;
}

TEST(Retention, aClockNoteReadsBackAsWrittenAndNothingElseReadsAsOne) {
  const ClockNote note{"5c0d2f4e-8b1a-4f7e-9d3c-2a6b1e0f7c45", 3712.25, 1781510400.125, 1781506800};
  EXPECT_EQ(parseClockNote(clockNoteText(note)), note);
  for (const char* text : {"", "boot 1 2", "boot 1 2 3 4", "boot -1 2 3", "boot 1 nan 3", "boot 1 2 inf",
                           "boot 1,5 2 3", "boot 1 2 3x"})
    EXPECT_EQ(parseClockNote(text), std::nullopt) << text;
}
