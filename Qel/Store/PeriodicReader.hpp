#pragma once
// A reader the tick runs every few ticks on a queue besides the sampling: one read out at a time,
// its result taken on the main thread. A read that blocks (a hung device) leaves no backlog.
#include <functional>
#include <utility>

#include "Qel/Platform/Runtime/SerialQueue.hpp"

namespace qel {

// Posts work to the main thread (the owner's, which drops it once the owner is gone).
using ToMain = std::function<void(std::function<void()>)>;

// What a reader's count does while a read is out, whether it is the tick's or one asked for sooner.
enum class WhileReadOut {
  countOn,    // it runs on: the next read starts at the first tick due after the result
  skip,       // a due tick starts nothing, and the count starts over all the same
  holdCount,  // it waits for the result, then goes on where it stopped
};

// The queue stops before the reader goes: a read out holds on to it.
template <class Result>
class PeriodicReader {
 public:
  PeriodicReader(SerialQueue& queue, int everyTicks, WhileReadOut whileOut, ToMain toMain,
                 std::function<void(Result)> take)
      : queue_(queue), every_(everyTicks), whileOut_(whileOut), toMain_(std::move(toMain)), take_(std::move(take)) {}
  PeriodicReader(const PeriodicReader&) = delete;  // a read out holds on to this one
  PeriodicReader& operator=(const PeriodicReader&) = delete;

  // Counts one tick; whether a read should start now: the count ran out, or `soon` (something
  // new to read about), and no read is out. The first tick counted is due.
  bool due(bool soon = false) {
    if (whileOut_ == WhileReadOut::holdCount && out_) return false;
    if (count_ > 0) --count_;
    if (count_ > 0 && !soon) return false;
    if (whileOut_ == WhileReadOut::skip) count_ = every_;
    return !out_;
  }

  // Runs `read` on the queue unless a read is out; its result goes to `take` on the main thread.
  // Starting begins the count again; with `skip` the due tick did so already, and a read asked
  // for sooner leaves the count as it was.
  void start(std::function<Result()> read) {
    if (out_) return;
    out_ = true;
    if (whileOut_ != WhileReadOut::skip) count_ = every_;
    queue_.async([this, read = std::move(read)] {
      toMain_([this, result = read()]() mutable {
        out_ = false;
        take_(std::move(result));
      });
    });
  }

  // The reader is not wanted for now: once it is again, its first tick is due.
  void rest() { count_ = 0; }

 private:
  SerialQueue& queue_;
  const int every_;
  const WhileReadOut whileOut_;
  const ToMain toMain_;
  const std::function<void(Result)> take_;
  // Main thread only.
  bool out_ = false;  // a read runs or its result waits for the main thread
  int count_ = 0;  // ticks until the next read is due
};

}  // namespace qel
