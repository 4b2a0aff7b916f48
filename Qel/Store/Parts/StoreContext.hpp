#pragma once
// What the parts of the store share: the clock, the main thread, the notice of their changes,
// the settings file, the history, the desktop, the installed applications and the queue of the
// occasional readers and senders. The store makes it first and lets it go last.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Platform/Runtime/SerialQueue.hpp"
#include "Qel/Store/Notice.hpp"

namespace qel {

class AppRegistry;
class Defaults;
class Desktop;
class Executor;
class HistoryDB;

class StoreContext {
 public:
  StoreContext(const Clock& clock, Executor& main, Defaults& defaults);
  // Work posted to the main thread and not run yet is dropped from now on.
  ~StoreContext();
  StoreContext(const StoreContext&) = delete;
  StoreContext& operator=(const StoreContext&) = delete;

  // Marks these parts changed; their followers hear of it in the next main-loop turn.
  void changed(Notice::Topics concerns);
  // Posts `work` to the main thread; it is dropped if the store is gone by then.
  void onMain(std::function<void()> work);
  void onMainAfter(std::chrono::milliseconds delay, std::function<void()> work);
  // A desktop notification, sent off the main thread: a service that hangs must not hold up the
  // tick. With no service nothing is posted.
  void notify(std::string title, std::string body);

  const Clock& clock;
  Defaults& defaults;
  const Date launchDate;
  const Seconds launchBoot;  // the clock's time since boot at launchDate
  // Mutable: views that only read the store follow it too.
  mutable Notice notice;
  std::unique_ptr<HistoryDB> history;  // none: nothing is stored
  Desktop* desktop = nullptr;          // none: the front app is unknown, nothing is drawn
  AppRegistry* apps = nullptr;         // none: every app is named by its key
  // The occasional readers and senders, one after another: bluetooth, the listening ports, the
  // GPU's holders, the system's sleep log and the notifications. The store stops it before any
  // part goes.
  SerialQueue aside{"qel.readers"};

 private:
  Executor& main_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool notifyPending_ = false;
};

}  // namespace qel
