// Before Qt starts threads it can't get back, the desktop program waits for room: it goes on as
// soon as a thread starts, and gives up after its patience where room never comes, saying so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Qel/Platform/Runtime/ThreadRoom.hpp"
#include "Qel/Platform/Runtime/ThreadStart.hpp"

using namespace qel;
using namespace std::chrono_literals;

namespace {

struct Heard {
  std::vector<std::string> lines;
  std::function<void(const std::string&)> say() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

}  // namespace

TEST(ThreadRoom, whereThereIsRoomItGoesOnAtOnceAndSaysNothing) {
  Heard heard;
  EXPECT_TRUE(awaitThreadRoom(10s, heard.say()));
  EXPECT_TRUE(heard.lines.empty());
}

TEST(ThreadRoom, refusedForAWhileItWaitsAndSaysWhenRoomCame) {
  Heard heard;
  RefusedStarts refused(5);
  EXPECT_TRUE(awaitThreadRoom(60s, heard.say()));
  ASSERT_EQ(heard.lines.size(), 2u);
  EXPECT_NE(heard.lines[0].find("no room for another thread"), std::string::npos) << heard.lines[0];
  EXPECT_NE(heard.lines[0].find("60 s"), std::string::npos) << heard.lines[0];
  EXPECT_NE(heard.lines[1].find("room for threads again"), std::string::npos) << heard.lines[1];
}

TEST(ThreadRoom, refusedForGoodItGivesUpAfterItsPatience) {
  Heard heard;
  RefusedStarts refused;
  EXPECT_FALSE(awaitThreadRoom(300ms, heard.say()));
  ASSERT_EQ(heard.lines.size(), 1u) << "it says once that it waits, however often it tries";
}
