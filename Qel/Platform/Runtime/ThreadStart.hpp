#pragma once
// Starting a thread fails when the machine, the user or the control group has no room for
// another task (EAGAIN, as under a fork storm). The program starts its threads only here, so a
// refusal is answered where it happens instead of ending the program: what can wait is tried
// again (retryWaitingStarts, from the main loop), what can't runs without a thread of its own.
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace qel {

// `body` on a new thread named `name` (the kernel keeps its first 15 bytes); a thread that is
// not joinable when the system refuses.
std::thread startThread(const std::string& name, std::function<void()> body);

// A start to try again until `start` answers that it no longer waits (it started, or is no
// longer wanted). `start` runs with the list of waiting starts locked: it must not wait for one.
void waitToStart(const void* owner, std::string name, std::function<bool()> start);
// Once it returns, the owner's start neither runs nor will run again.
void stopWaitingToStart(const void* owner);
// Tries each waiting start once; true when none waits any more.
bool retryWaitingStarts();
// The names of the starts that wait.
std::vector<std::string> waitingStarts();

// `work` on a thread of its own while the caller goes on; when none can be started, it runs
// on the caller's thread once its result is asked for.
template <class R>
class Meanwhile {
 public:
  Meanwhile(const std::string& name, std::function<R()> work)
      : task_(std::move(work)), result_(task_.get_future()), thread_(startThread(name, [this] { task_(); })) {}
  ~Meanwhile() {
    if (thread_.joinable()) thread_.join();
  }
  Meanwhile(const Meanwhile&) = delete;
  Meanwhile& operator=(const Meanwhile&) = delete;

  R get() {
    if (thread_.joinable()) thread_.join();
    else if (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) task_();
    return result_.get();
  }

 private:
  std::packaged_task<R()> task_;
  std::future<R> result_;
  std::thread thread_;  // last: it runs the task above
};

// For tests: while one lives, starts of threads and of other programs are refused as on a
// machine out of processes, the first `count` of them (every one when count is negative).
class RefusedStarts {
 public:
  explicit RefusedStarts(int count = -1);
  ~RefusedStarts();
  RefusedStarts(const RefusedStarts&) = delete;
  RefusedStarts& operator=(const RefusedStarts&) = delete;
};

// Whether a test refuses this start; each refusal is counted. Every start asks first.
bool startRefusedForTest();

}  // namespace qel
