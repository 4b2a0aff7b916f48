#pragma once
// The one state object of the program: its parts (Store/Parts/), the one-second tick that
// feeds them (the sampling on serial queues, everything else on the main thread), and the doors
// the views act through where one act reaches several parts. Every change marks its part
// changed, and the part's followers hear of it once per main-loop turn.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Qel/Store/Parts/AlertState.hpp"
#include "Qel/Store/Parts/DayState.hpp"
#include "Qel/Store/Parts/InsightState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/PortActions.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"
#include "Qel/Store/Parts/SettingsActions.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/SleepState.hpp"
#include "Qel/Store/Parts/StoreContext.hpp"
#include "Qel/Store/Parts/StretchState.hpp"
#include "Qel/Store/Parts/TamingState.hpp"
#include "Qel/Store/PeriodicReader.hpp"
#include "Qel/Store/Snapshot.hpp"
#include "Qel/Store/StoreServices.hpp"

namespace qel {

class Store : public SettingsActions, public PortActions {
 public:
  explicit Store(StoreServices services);
  // Stops the queues (finishing the work they run) before anything they use goes away.
  ~Store() override;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The start-up after construction: loads the day and takes the first sample. The host then
  // calls sampleOnce() once a second, or hands the store its own clock with tickEvery().
  void start();
  // From now on the store ticks by itself every `interval`: the sampler queue waits out each
  // interval, so the main thread wakes once a tick, for its result.
  void tickEvery(std::chrono::milliseconds interval);
  // The orderly end: saves the day, then waits (bounded) for the history to be written.
  void shutdown();
  // The end when the main thread is stuck and can't take the orderly one: continues what this
  // run paused and lets the history write what is already queued. Safe on any thread; the
  // main thread's state is left alone (what it still held unsaved is lost).
  void lastWords();

  // Any change of the store, published on the main thread once per main-loop turn.
  Notice& notice() const { return context_.notice; }
  // Changes of some parts only (Concern bits), heard once per turn however many changed.
  Notice::Part changes(Notice::Topics concerns) const { return {context_.notice, concerns}; }
  void setDesktop(Desktop* desktop) { context_.desktop = desktop; }
  Desktop* desktop() const { return context_.desktop; }
  const Clock& clock() const { return context_.clock; }
  HistoryDB* history() const { return context_.history.get(); }

  // The tick.
  void sampleOnce();
  void apply(Snapshot snapshot);

  // The parts, each over its own state.
  LiveState& live() { return live_; }
  ProcessState& processes() { return processes_; }
  DayState& day() { return day_; }
  ShownDayState& shownDay() { return shownDay_; }
  InsightState& insights() { return insights_; }
  SleepState& sleep() { return sleep_; }
  StretchState& stretches() { return stretches_; }
  TamingState& taming() { return taming_; }
  AlertState& alerts() { return alerts_; }
  SettingsState& settings() { return settings_; }
  NavigationState& navigation() { return navigation_; }
  const LiveState& live() const { return live_; }
  const ProcessState& processes() const { return processes_; }
  const DayState& day() const { return day_; }
  const ShownDayState& shownDay() const { return shownDay_; }
  const InsightState& insights() const { return insights_; }
  const SleepState& sleep() const { return sleep_; }
  const StretchState& stretches() const { return stretches_; }
  const TamingState& taming() const { return taming_; }
  const AlertState& alerts() const { return alerts_; }
  const SettingsState& settings() const { return settings_; }
  const NavigationState& navigation() const { return navigation_; }

  // PortActions: the read goes through the store's readers, its result to the process part.
  void refreshPorts(std::chrono::milliseconds after) override;

  // SettingsActions.
  void setSetting(const SettingDeclaration& setting, SettingValue value) override;
  void eraseHistory() override;

 private:
  // Reported by the history database (on its queue) and shown as toasts.
  void reportHistoryProblem(const HistoryProblem& problem);
  // The history opened late: what the start read from it is read now.
  void historyOpened();
  // After an erase: nothing of the old history stays in memory; `note` is a clean-up that failed.
  void forgetHistory(const std::string& note);
  // The tick's steps.
  Snapshot takeSample();
  void sampleAndHandOver();
  // Whether there is anything for the sampler queue to read (tests may give the traffic alone).
  bool samples() const;
  void registerReaders(StoreServices& services);

  StoreContext context_;
  std::unique_ptr<SystemSource> systemSource_;
  std::unique_ptr<ProcessSource> processSource_;
  std::unique_ptr<TrafficSource> trafficSource_;
  const std::chrono::milliseconds trafficPause_;

  NavigationState navigation_;
  LiveState live_;
  ProcessState processes_;
  TamingState taming_;
  AlertState alerts_;
  SettingsState settings_;
  InsightState insights_;
  DayState day_;
  ShownDayState shownDay_;
  SleepState sleep_;
  StretchState stretches_;

  // The occasional readers on the context's queue.
  PeriodicReaders readers_;
  PeriodicReaders::Entry* portsReader_ = nullptr;
  bool shutDown_ = false;
  // Tick bookkeeping (main thread), except `tick_` and `trafficCountdown_`, which only the
  // sampler queue touches.
  int tick_ = 0;
  int trafficCountdown_ = 0;
  std::atomic<bool> samplingBusy_{false};  // a sample is being taken or waits for the main thread
  // The processes a sample replaced, for the next sample to fill again: set by the main thread as
  // it applies a sample, taken by the sampler queue for the next.
  std::mutex spareLock_;
  std::vector<ProcInfo> spareProcs_;
  std::chrono::milliseconds tickInterval_{0};  // 0: the host calls sampleOnce()

  // Last: the queue stops (and joins) before the fields above go away.
  SerialQueue queue_{"qel.sampler"};  // the tick's sampling and the per-app traffic
};

}  // namespace qel
