#pragma once
// The sleeps of the last days and the one of the selected slot: stored sleeps, the system's log
// read after each wake, and what is remembered just before a sleep.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Qel/History/SleepSession.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/SlotSpan.hpp"

namespace qel {

class DayState;
class LiveState;
class ProcessState;
class SettingsState;
class ShownDayState;
class SleepWatch;

struct SleepRecord {
  std::vector<SleepSession> sleeps;
  bool sleepBusy = false;                   // a read of the system's log is under way
  std::optional<SleepSession> sleepAtOpen;  // the last sleep as of the last tick, for the menu panel
};

class SleepState : public StorePart<Concern::sleep> {
 public:
  // `sleepLog` reads the sleeps the system logged (off the main thread; absent: no log), none:
  // no log; with `watchSleep` the system's sleep and wake are watched on the system bus.
  SleepState(StoreContext& context, const LiveState& live, const ProcessState& processes,
             const SettingsState& settings, DayState& day, const ShownDayState& shownDay,
             std::function<std::optional<std::vector<SleepSession>>()> sleepLog, bool watchSleep);
  ~SleepState();

  const std::vector<SleepSession>& sleeps() const { return state_.sleeps; }
  bool sleepBusy() const { return state_.sleepBusy; }
  // The last sleep of an hour or more, while it ended less than 16 hours ago.
  std::optional<SleepSession> lastSleep() const;
  const std::optional<SleepSession>& sleepAtOpen() const { return state_.sleepAtOpen; }
  // Mean battery drop in percent per hour over the other long sleeps on battery (at least 3).
  std::optional<double> usualDropPerHour(const SleepSession& excluding) const;
  // The sleeps laid onto the day on show.
  std::vector<SleepSpan> spans() const;
  // Of the ring's selected slot: who shows them follows the day too.
  std::optional<SleepSession> selectedSleep() const;
  std::optional<SleepWake> selectedWake() const;
  std::string sleepSummary(const SleepSession& session) const;

  // Shows the stored sleeps, reads the system's log once and starts watching sleep and wake.
  void start();
  // The watch's descriptor for the host's event loop (-1 without a watch); call
  // processSleepWatch() whenever it is readable.
  int sleepWatchFd() const;
  void processSleepWatch();
  // What the watch reports: the system is about to sleep, or has just woken.
  void noteWillSleep();
  void noteDidWake();
  // The tick: the last sleep as the menu panel shows it when it opens.
  void noteTick();
  void reloadSleeps();
  // After an erase: nothing of the old history stays in memory.
  void forgetHistory() { state_.sleeps.clear(); }

 private:
  // `rememberedAfter`: a remembered sleep start before it belongs to an earlier sleep.
  void refreshSleepLog(std::optional<Date> wokeAt, Date rememberedAfter = {});
  void sleepWatchSaysSleeping(bool sleeping);

  const LiveState& live_;
  const ProcessState& processes_;
  const SettingsState& settings_;
  DayState& day_;
  const ShownDayState& shownDay_;
  SleepRecord state_;
  std::function<std::optional<std::vector<SleepSession>>()> sleepLog_;
  const bool watchSleep_;
  std::unique_ptr<SleepWatch> sleepWatch_;
  std::optional<Date> lastWake_;
};

}  // namespace qel
