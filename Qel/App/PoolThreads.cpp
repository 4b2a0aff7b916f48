#include "Qel/App/PoolThreads.hpp"

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace qel {
namespace {

// Holds each task of the pool until all are started, so each start takes a thread of its own.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  int arrived = 0;
  bool open = false;
};

}  // namespace

KeptPool keepPoolThreads(QThreadPool& pool, std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  auto gate = std::make_shared<Gate>();
  pool.setExpiryTimeout(-1);
  const int want = std::max(1, pool.maxThreadCount());
  const auto giveUp = Clock::now() + patience;
  KeptPool kept;
  while (kept.running < want && Clock::now() < giveUp) {
    pool.setMaxThreadCount(++kept.started);  // with every thread held, this start takes a new one
    pool.start([gate] {
      std::unique_lock lock(gate->lock);
      ++gate->arrived;
      gate->changed.notify_all();
      gate->changed.wait(lock, [&] { return gate->open; });
    });
    std::unique_lock lock(gate->lock);
    gate->changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return gate->arrived > kept.running; });
    kept.running = gate->arrived;
  }
  // As many as it holds, refused ones too: then it never needs one more.
  pool.setMaxThreadCount(kept.started);
  {
    std::lock_guard lock(gate->lock);
    gate->open = true;
  }
  gate->changed.notify_all();
  return kept;
}

}  // namespace qel
