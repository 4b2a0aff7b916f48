#pragma once
// Qt's pool hands a task to a new thread and never learns when the system refused that thread
// (out of processes): the task is lost, and a painter that waits for its share of a fill waits
// for ever. So the pool's threads are started once, while the program starts, each seen
// running, and kept for the whole run: the pool never starts a thread again.
#include <chrono>

class QThreadPool;

namespace qel {

struct KeptPool {
  int running = 0;  // threads seen running
  int started = 0;  // threads the pool holds, those the system refused among them
};

// Gives up after `patience`: with no thread running (`running` 0) every fill would wait for ever,
// and the caller must not paint.
KeptPool keepPoolThreads(QThreadPool& pool, std::chrono::milliseconds patience);

}  // namespace qel
