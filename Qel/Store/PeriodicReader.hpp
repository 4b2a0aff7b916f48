#pragma once
// A reader the tick runs every few ticks on a queue besides the sampling: one read out at a time,
// its result taken on the main thread. A read that blocks (a hung device) leaves no backlog.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// What to read this time, on the queue, and whether it is new enough to read before the count
// runs out. An empty read reads nothing.
template <class Result>
struct ReadJob {
  std::function<Result()> read;
  bool soon = false;
};

// One reader of the tick: how often, while when, what it reads and where the result goes.
template <class Result>
struct Reading {
  int every = 1;
  WhileReadOut whileOut = WhileReadOut::countOn;
  // Each tick: whether the reader is wanted now; while it is not it rests. None: always.
  std::function<bool()> wanted = {};
  // On the queue, every time: the reader's source.
  std::function<Result()> read = {};
  // Or, made each tick from what the main thread holds then: what to read this time.
  std::function<ReadJob<Result>()> job = {};
  std::function<void(Result)> take = {};
};

// The readers the tick runs on one queue besides the sampling, each registered once.
class PeriodicReaders {
 public:
  // A registered reader; it can be asked to read at once.
  class Entry {
   public:
    virtual ~Entry() = default;
    virtual void tick() = 0;
    // Reads now, unless a read is out or there is nothing to read.
    virtual void readNow() = 0;
  };

  PeriodicReaders(SerialQueue& queue, ToMain toMain) : queue_(queue), toMain_(std::move(toMain)) {}

  template <class Result>
  Entry& add(Reading<Result> reading) {
    entries_.push_back(std::make_unique<Registered<Result>>(queue_, toMain_, std::move(reading)));
    return *entries_.back();
  }
  // Each reader counts one tick and starts its read when due.
  void tick() {
    for (auto& entry : entries_) entry->tick();
  }

 private:
  template <class Result>
  class Registered final : public Entry {
   public:
    Registered(SerialQueue& queue, ToMain toMain, Reading<Result> reading)
        : reading_(std::move(reading)), reader_(queue, reading_.every, reading_.whileOut, std::move(toMain), reading_.take) {}
    void tick() override {
      if (reading_.wanted && !reading_.wanted()) return reader_.rest();
      auto job = next();
      if (reader_.due(job.soon) && job.read) reader_.start(std::move(job.read));
    }
    void readNow() override {
      if (auto job = next(); job.read) reader_.start(std::move(job.read));
    }

   private:
    ReadJob<Result> next() const { return reading_.job ? reading_.job() : ReadJob<Result>{reading_.read}; }
    Reading<Result> reading_;
    PeriodicReader<Result> reader_;
  };

  SerialQueue& queue_;
  ToMain toMain_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace qel
