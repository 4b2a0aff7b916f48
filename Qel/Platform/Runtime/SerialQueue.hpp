#pragma once
// A named worker thread that runs its work in order, one item at a time. When the system has
// no room for the thread, the work waits for it (its start is tried again at each post and by
// retryWaitingStarts), and a caller that waits for the queue runs what is queued itself.
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

namespace qel {

class SerialQueue {
 public:
  explicit SerialQueue(std::string name);
  ~SerialQueue();  // stop(): runs what is queued, interrupts sleeps, joins the thread
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  const std::string& name() const { return name_; }

  // Queues `work`; after stop() it is dropped.
  void async(std::function<void()> work) { enqueue(std::move(work)); }

  // Runs `work` on the queue after everything queued before it and returns its result.
  // Runs inline when called from the queue itself, so nested calls never deadlock. Without a
  // worker the caller runs the queue up to its work itself, so work that runs until the queue
  // stops must not be queued before a sync.
  template <class F>
  auto sync(F&& work) -> std::invoke_result_t<F> {
    using R = std::invoke_result_t<F>;
    if (isCurrent()) return work();
    std::packaged_task<R()> task(std::forward<F>(work));
    auto result = task.get_future();
    if (!enqueue([&task] { task(); })) {
      // Stopped: nothing else will ever run on the queue, so run here once the worker is gone.
      waitForExit();
      task();
    } else {
      runHereUntil([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    }
    return result.get();
  }

  // Waits until everything queued so far has run, or the timeout passes. Returns whether it
  // drained. Without a worker the caller runs what is queued, however long that takes.
  bool drain(std::chrono::milliseconds timeout);

  // For work running on the queue: sleeps up to `d`; returns false when the queue is stopping.
  bool sleep(std::chrono::milliseconds d);

  // Whether the calling thread runs this queue's work now.
  bool isCurrent() const;
  bool stopping() const { return stopping_.load(); }

  // Runs what is already queued, then ends and joins the worker. Sleeping work wakes at once.
  void stop();

 private:
  bool enqueue(std::function<void()> work);
  // Starts the worker unless it runs or the queue stops; false while the system refuses it.
  bool startWorker();
  // Without a worker, runs queued work on this thread until `done`; with one, waits for it.
  void runHereUntil(const std::function<bool()>& done);
  // Runs the first item queued, the lock held before and after; false when there is none.
  bool runNext(std::unique_lock<std::mutex>& lock);
  void waitForExit();
  void run();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> work_;
  std::atomic<bool> stopping_{false};
  bool running_ = false;  // an item runs, on the worker or on a caller that runs the queue
  bool exited_ = false;   // nothing will run on the queue any more
  std::thread thread_;    // not joinable while the system refuses it
};

}  // namespace qel
