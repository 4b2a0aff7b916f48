#pragma once
// What the store is made with: its clock and main thread, the settings file, the readers of
// the machine (tests give scripted ones) and the program's own hooks.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Qel/History/HistoryDB.hpp"
#include "Qel/History/SleepSession.hpp"
#include "Qel/Platform/Desktop/DpkgQuery.hpp"
#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Samplers/BTDevice.hpp"
#include "Qel/Samplers/PortReading.hpp"
#include "Qel/Samplers/Sources.hpp"

namespace qel {

class AppRegistry;
class Defaults;
class Executor;

struct StoreServices {
  const Clock* clock = &SystemClock::shared();
  Executor* main = nullptr;     // required
  Defaults* defaults = nullptr; // required
  std::unique_ptr<SystemSource> system;
  std::unique_ptr<ProcessSource> processes;
  std::unique_ptr<TrafficSource> traffic;
  // The rest between two per-app traffic reads, in whole ticks (tests shorten it).
  std::chrono::milliseconds trafficPause{2000};
  // Opens the history database with the store's problem handler; none: nothing is stored.
  std::function<std::unique_ptr<HistoryDB>(HistoryDB::ProblemHandler)> openHistory;
  // The program's own orderly quit, for when the user ends Qel itself from its process list.
  std::function<void()> quitProgram;

  // The installed applications (names of app keys); none: every app is named by its key.
  AppRegistry* apps = nullptr;

  // The occasional readers: each one function, called only where its note says. The machine's
  // come from useMachineSources, a test's are lambdas of its own; none: nobody is asked.
  // The listening ports; every five ticks while the Network page shows, and when asked, on
  // "qel.readers".
  std::function<PortReading()> ports;
  // The Bluetooth devices and their charge; every ten ticks, on "qel.readers".
  std::function<std::vector<BTDevice>()> bluetooth;
  // Whether a process holds the graphics device open (absent: can't be read); asked on
  // "qel.readers" while the GPU page shows.
  std::function<std::optional<bool>(std::int32_t pid)> holdsGpu;
  // Whether the service manager runs a process in a service unit of its own (absent: can't be
  // read); asked on the main thread, once per process, for the apps the memory advice weighs.
  // None: no process is.
  std::function<std::optional<bool>(std::int32_t pid)> serviceCgroup;
  // Whether a process's environment is the one the session's message bus starts services with
  // (absent: can't be read); asked the same way, only for processes whose parent is gone.
  // None: no process's is.
  std::function<std::optional<bool>(std::int32_t pid)> busStarted;
  // The sleeps the system logged (absent: no log), on "qel.readers". None: no log.
  std::function<std::optional<std::vector<SleepSession>>()> sleepLog;
  // The versions of the packages that installed executables, by executable ("" when unknown),
  // on "qel.appversions". None: every version is unknown.
  AskPackageVersions packageVersions;

  // Watch the system's sleep and wake on the system bus.
  bool watchSleep = false;
  // A toast's time runs only while a view that shows it is on screen (setToastViewer); without
  // this it runs at once, as where no view shows toasts at all.
  bool toastsWaitToBeSeen = false;
};

}  // namespace qel
