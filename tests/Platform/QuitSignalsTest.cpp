#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "Qel/Platform/Runtime/QuitSignals.hpp"
#include "Qel/Platform/Runtime/ThreadStart.hpp"

using namespace qel;
using namespace std::chrono_literals;

// The watch that ends a program whose loop is stuck needs a thread; one the system refused at
// first is started once there is room, and a signal that came meanwhile is still watched.
TEST(QuitSignalsDeathTest, aWatchStartedLateStillEndsAProgramThatDoesNotAnswer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        QuitSignals signals;
        {
          RefusedStarts refused;
          signals.onStuck(100ms, [](int) { std::fputs("last words\n", stderr); });
          if (signals.watching() || waitingStarts() != std::vector<std::string>{"qel.quitwatch"}) std::_Exit(1);
          ::raise(SIGTERM);  // nobody takes it up
        }
        if (!retryWaitingStarts() || !signals.watching()) std::_Exit(2);
        std::this_thread::sleep_for(30s);
        std::_Exit(3);
      },
      testing::KilledBySignal(SIGTERM), "last words");
}
