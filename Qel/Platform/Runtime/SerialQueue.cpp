#include "Qel/Platform/Runtime/SerialQueue.hpp"

#include <utility>

#include "Qel/Platform/Runtime/ThreadStart.hpp"

namespace qel {
namespace {

// The queue whose work this thread runs now: its worker, or a caller running it in its stead.
thread_local const SerialQueue* tRunning = nullptr;

}  // namespace

SerialQueue::SerialQueue(std::string name) : name_(std::move(name)) {
  if (!startWorker()) waitToStart(this, name_, [this] { return startWorker(); });
}

SerialQueue::~SerialQueue() { stop(); }

bool SerialQueue::isCurrent() const { return tRunning == this; }

bool SerialQueue::startWorker() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable() || stopping_) return true;
  thread_ = startThread(name_, [this] { run(); });
  return thread_.joinable();
}

void SerialQueue::stop() {
  stopWaitingToStart(this);
  bool worker = false;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    worker = thread_.joinable();  // none starts once stopping
  }
  wake_.notify_all();
  if (isCurrent()) return;
  if (worker) {
    if (thread_.joinable()) thread_.join();
    return;
  }
  // No worker ever ran: what is queued runs here, as the worker would have run it.
  std::unique_lock lock(mutex_);
  while (runNext(lock) || running_) {
    if (running_) wake_.wait(lock);
  }
  exited_ = true;
  wake_.notify_all();
}

bool SerialQueue::enqueue(std::function<void()> work) {
  bool worker = false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    work_.push_back(std::move(work));
    worker = thread_.joinable();
  }
  wake_.notify_all();
  if (!worker) startWorker();
  return true;
}

bool SerialQueue::runNext(std::unique_lock<std::mutex>& lock) {
  if (running_ || work_.empty()) return false;
  auto item = std::move(work_.front());
  work_.pop_front();
  running_ = true;
  lock.unlock();
  const SerialQueue* outer = std::exchange(tRunning, this);
  item();
  tRunning = outer;
  item = nullptr;  // what it holds goes before the next item runs
  lock.lock();
  running_ = false;
  wake_.notify_all();
  return true;
}

void SerialQueue::runHereUntil(const std::function<bool()>& done) {
  std::unique_lock lock(mutex_);
  while (!done()) {
    // Once a worker runs (it may start meanwhile), the work is left to it.
    if (thread_.joinable() || !runNext(lock)) wake_.wait(lock);
  }
}

void SerialQueue::waitForExit() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return exited_; });
}

bool SerialQueue::drain(std::chrono::milliseconds timeout) {
  if (isCurrent()) return false;
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  if (!enqueue([done] { done->set_value(); })) {
    // Stopped: what was queued before runs until the worker ends; nothing comes after.
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, timeout, [this] { return exited_; });
  }
  bool worker = false;
  {
    std::lock_guard lock(mutex_);
    worker = thread_.joinable();
  }
  if (!worker) {
    runHereUntil([&future] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return true;
  }
  return future.wait_for(timeout) == std::future_status::ready;
}

bool SerialQueue::sleep(std::chrono::milliseconds d) {
  std::unique_lock lock(mutex_);
  return !wake_.wait_for(lock, d, [this] { return stopping_.load(); });
}

void SerialQueue::run() {
  tRunning = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !running_ && (!work_.empty() || stopping_); });
    if (work_.empty()) {
      exited_ = true;
      wake_.notify_all();
      return;
    }
    runNext(lock);
  }
}

}  // namespace qel
