#include "Qel/Platform/Runtime/ThreadRoom.hpp"

#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Qel/Platform/Runtime/QuitSignals.hpp"
#include "Qel/Platform/Runtime/ThreadStart.hpp"

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// AddressSanitizer keeps its own start of threads, to which ours must hand over.
extern "C" int __interceptor_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)
    __attribute__((weak));

namespace qel {
namespace {

std::atomic<bool> gWait{false};

Create nextCreate() {
  static const Create next = [] {
    if (__interceptor_pthread_create) return &__interceptor_pthread_create;
    return reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
  }();
  return next;
}

}  // namespace

void waitForRoomToStartThreads() { gWait = true; }

}  // namespace qel

// Every start of a thread in the program comes here, the C library's own aside.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg) {
  const Create create = qel::nextCreate();
  if (!create) return EAGAIN;
  int error = create(thread, attr, start, arg);
  if (error != EAGAIN || !qel::gWait || qel::startingOwnThread()) return error;
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) std::fputs("qel: the system has no room for another thread now; waiting for one\n", stderr);
  for (auto pause = std::chrono::milliseconds(1); error == EAGAIN; pause = std::min(pause * 2, std::chrono::milliseconds(100))) {
    qel::QuitSignals::endIfStuck();
    std::this_thread::sleep_for(pause);
    error = create(thread, attr, start, arg);
  }
  return error;
}
