#include <gtest/gtest.h>

#include "Qel/Platform/Runtime/CommandRunner.hpp"

using namespace qel;

TEST(PoolThreads, theKeptPoolNeedsNoThreadOnceTheSystemHasNoRoom) {
  // Qt's painting shares a large fill among the pool and waits for every share.
  const auto run = runCommand(QEL_NO_ROOM, {"paint"}, {.timeout = std::chrono::seconds(60)});
  if (run.status == CommandResult::Status::exited && run.exitCode == 77) GTEST_SKIP() << "no limit on processes here";
  EXPECT_TRUE(run.succeeded()) << int(run.status) << " " << run.exitCode;
}
