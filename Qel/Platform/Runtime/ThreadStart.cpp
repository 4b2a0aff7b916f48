#include "Qel/Platform/Runtime/ThreadStart.hpp"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>

namespace qel {
namespace {

std::atomic<int> gRefusals{0};  // starts a test still refuses; negative: all

struct WaitingStart {
  const void* owner;
  std::string name;
  std::function<bool()> start;
};

std::mutex& waitingLock() {
  static std::mutex lock;
  return lock;
}

std::vector<WaitingStart>& waiting() {
  static std::vector<WaitingStart> list;
  return list;
}

}  // namespace

std::thread startThread(const std::string& name, std::function<void()> body) {
  if (startRefusedForTest()) return {};
  std::thread thread;
  try {
    thread = std::thread(std::move(body));
  } catch (const std::system_error&) {
    // no room for another task now
  }
  if (!thread.joinable()) return {};
  // Thread names are limited to 15 bytes by the kernel.
  pthread_setname_np(thread.native_handle(), name.substr(0, 15).c_str());
  return thread;
}

void waitToStart(const void* owner, std::string name, std::function<bool()> start) {
  std::lock_guard lock(waitingLock());
  waiting().push_back({owner, std::move(name), std::move(start)});
}

void stopWaitingToStart(const void* owner) {
  std::lock_guard lock(waitingLock());
  std::erase_if(waiting(), [owner](const WaitingStart& w) { return w.owner == owner; });
}

bool retryWaitingStarts() {
  std::lock_guard lock(waitingLock());
  std::erase_if(waiting(), [](const WaitingStart& w) { return w.start(); });
  return waiting().empty();
}

std::vector<std::string> waitingStarts() {
  std::lock_guard lock(waitingLock());
  std::vector<std::string> names;
  for (const auto& w : waiting()) names.push_back(w.name);
  return names;
}

RefusedStarts::RefusedStarts(int count) { gRefusals = count < 0 ? -1 : count; }

RefusedStarts::~RefusedStarts() { gRefusals = 0; }

bool startRefusedForTest() {
  int left = gRefusals.load();
  while (left != 0) {
    if (left < 0 || gRefusals.compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

}  // namespace qel
