#pragma once
// What the user does to processes and to the computer, and what it holds: taming (apps slowed
// or paused while not in front), quiet mode, keep awake, and quitting processes.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Qel/Platform/Bus/Logind.hpp"
#include "Qel/Platform/Proc/BackgroundPriority.hpp"
#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Desktop.hpp"
#include "Qel/Store/Parts/ProcessActions.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/TameMode.hpp"

namespace qel {

class NavigationState;
class ProcessState;

struct Taming {
  std::map<std::string, std::string> tameRules;
  std::map<std::int32_t, TamedProc> tamed;
  // Processes that taming slowed and could not give their priority back (an ordinary user can't
  // lower a nice value again): they stay slowed until they end.
  std::map<std::int32_t, TamedProc> keptSlow;
  // By app key: its processes that the rule should hold but that could not be slowed or paused
  // on the last tick (another user's, the desktop's own, or refused), so no text claims they were.
  std::map<std::string, int> unreached;
  bool quietOn = false;
  std::set<std::int32_t> throttled;
  std::optional<Date> awakeUntil;
};

class TamingState : public StorePart<Concern::taming>, public ProcessActions {
 public:
  // `quitProgram`: the program's own orderly quit, for when the user ends Qel itself.
  TamingState(StoreContext& context, ProcessState& processes, NavigationState& navigation,
              std::function<void()> quitProgram);

  const std::map<std::string, std::string>& tameRules() const { return state_.tameRules; }
  const std::map<std::int32_t, TamedProc>& tamed() const { return state_.tamed; }
  const std::map<std::int32_t, TamedProc>& keptSlow() const { return state_.keptSlow; }
  const std::map<std::string, int>& unreached() const { return state_.unreached; }
  bool quietOn() const { return state_.quietOn; }
  const std::set<std::int32_t>& throttled() const { return state_.throttled; }
  std::optional<Date> awakeUntil() const { return state_.awakeUntil; }
  std::string awakeNote() const;
  std::string quietNote() const;

  // At the start: continues what an earlier run paused and did not let go.
  void start();
  // The tick: what expired lets go, quiet mode and taming follow the processes and the front app.
  void maintain(const std::vector<ProcInfo>& procs);
  void quit(const std::vector<std::int32_t>& pids, bool force) override;
  void quitApps(const std::vector<std::string>& keys) override;
  bool slowingReversible(const ProcInfo& proc) override;
  void setTame(std::optional<TameMode> mode, const std::string& key) override;
  void setTameRules(std::map<std::string, std::string> rules);
  void toggleQuiet() override;
  void toggleAwake() override;
  // Gives every throttled pid its priority back; the pids whose priority could not be restored.
  std::vector<std::int32_t> restoreThrottled();
  void releaseTamed(std::int32_t pid);
  // Lets go of every process of an app; how many stay slowed.
  int releaseTamed(const std::string& key);
  void releaseAllTamed();
  // Lets go of everything lowered, paused or held on the way out (no toasts).
  void releaseOnExit();
  // The end when the main thread is stuck: continues what this run paused. Safe on any thread.
  void continuePaused();

 private:
  void readRules();
  void maintainMenuFeatures(const std::vector<ProcInfo>& procs);
  void maintainTaming(const std::vector<ProcInfo>& procs);
  struct TameTick;
  // maintainTaming's steps: forget the held processes that ended, work out what the rules want
  // of one process, let go of what they no longer want, hold what they want.
  void forgetEndedTamed(const std::vector<ProcInfo>& procs);
  std::optional<TameMode> wanted(const ProcInfo& p, TameTick& tick);
  void holdOne(const ProcInfo& p, TameMode mode, TameTick& tick);
  // The tamed pids (of the app `key` only, when given), the youngest first: a process is let go
  // before the one that started it, so a shell never wakes to find the job it runs stopped.
  std::vector<std::int32_t> tamedYoungestFirst(const std::string* key = nullptr) const;
  void persistPaused();
  // Releases one tamed pid; how its priority came back, for a slowed one.
  RestoreOutcome letGo(std::int32_t pid);
  // The app in front, or nothing in front; none when this desktop can't tell (then says so once
  // per stretch).
  std::optional<FrontApp> knownFrontOrExplain();
  bool frontKnown() const;
  void explainUnknownFront();

  ProcessState& processes_;
  NavigationState& navigation_;
  Taming state_;
  std::function<void()> quitProgram_;
  InhibitLock awakeLock_;
  BackgroundPriority priority_;
  bool frontUnknownTold_ = false;
  // The paused processes as persistPaused() last wrote them down, for continuePaused().
  std::mutex pausedMutex_;
  std::vector<ProcessIdentity> pausedNow_;
};

}  // namespace qel
