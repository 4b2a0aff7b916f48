#pragma once
// A main-thread run loop that runs posted work only when asked, so every timed rule runs
// deterministically. Delayed work becomes due when the given clock's monotonic time reaches it:
// advance a FakeClock, then run what is due.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Platform/Runtime/Executor.hpp"

namespace qel::test {

class ManualExecutor final : public Executor {
 public:
  explicit ManualExecutor(const Clock& clock) : clock_(clock) {}

  void post(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    ready_.push_back(std::move(work));
  }

  void postAfter(std::chrono::milliseconds delay, std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    timed_.emplace(clock_.monotonic() + delay, std::move(work));
  }

  // Runs everything posted and everything due, including work posted while running; returns
  // how many items ran.
  int runUntilIdle() {
    int ran = 0;
    for (;;) {
      std::vector<std::function<void()>> batch;
      {
        std::lock_guard lock(mutex_);
        const auto now = clock_.monotonic();
        while (!timed_.empty() && timed_.begin()->first <= now) {
          ready_.push_back(std::move(timed_.begin()->second));
          timed_.erase(timed_.begin());
        }
        batch.swap(ready_);
      }
      if (batch.empty()) return ran;
      for (auto& work : batch) {
        work();
        ++ran;
      }
    }
  }

  std::size_t pending() const {
    std::lock_guard lock(mutex_);
    return ready_.size() + timed_.size();
  }

 private:
  const Clock& clock_;
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> ready_;
  std::multimap<MonoTime, std::function<void()>> timed_;
};

}  // namespace qel::test
