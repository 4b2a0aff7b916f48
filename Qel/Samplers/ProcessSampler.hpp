#pragma once
// Every process's CPU, memory, energy estimate and disk traffic, once a tick. Names, paths, owners
// and applications are resolved once per process identity (pid and start time), so a reused pid
// starts afresh and never inherits its predecessor's rates. Each tick lists the whole of /proc,
// so every process alive when it lists is in its list, whatever order pids are handed out in.
//
// A process keeps one of its files open between ticks, from its second tick on, read again with
// one pread a tick: each open file holds kernel memory nothing can reclaim until it is closed,
// and statm and io, which most ticks don't read, cost less opened when they are read than kept.
// The file kept is the stat file while the process runs or has more than one thread, and
// schedstat once it has slept through a couple of ticks with one: the kernel makes schedstat for
// a fraction of what stat costs, and while its run time stands nothing in the stat line that
// moves only by running has moved, so the line as last read stands. What moves in the line
// without the process running is read otherwise: its parent, by reading the line again once the
// parent is no longer listed (its end hands the process to another), and its memory as below.
// A sleeper whose run time moved has its line read afresh; one that wakes again within a tick
// or two keeps its stat file, and is tried as a sleeper again only after twice as many quiet
// ticks as the last time, so a process that wakes every second pays no open each time.
//
// What a new process costs is mostly the kernel making each file it is asked for, so only what a
// view or a rule needs is read, and what is known already is not read again: no file of a kernel
// thread; the owner and the control group from the parent where they can't differ, and until the
// process's second tick where they seldom do (most newcomers are gone by then), as the executable
// of a program started by the same program under the same name as one before; the arguments
// only where the executable names nothing; the environment (who launched the process) once per
// program and control group, as processes of one program in one group (a browser's helpers, one
// terminal tab's compilers) come from one launch and inherit one environment; and no io of a
// newcomer that has not run for a clock tick yet.
//
// Most processes sleep, and their io is not read either. The kernel charges every io counter to
// the task doing the work while it runs (a thread's exit leaves the process's sum as it was; a
// reaped child's counts join its parent's in the parent's own wait call), so a process whose CPU
// time did not move since its io was last read did no I/O of its own: its figures stand and its
// rate is 0. CPU time moves in clock ticks, so I/O done in less than one shows with the tick
// that moves it, as the average since the read before. Kernel threads' io is never read.
//
// Memory is the resident size ps shows: the statm file's. The stat file's rss leaves out what
// each CPU has counted but not yet handed on (hundreds of kilobytes, a sixth of a small
// process), and statm costs nearly as much as stat where its process's counters are not in the
// cache, so it is read where the memory may have moved: for a process whose CPU time or page
// faults moved (a fault is how a process takes memory, and it is counted however briefly the
// process ran), one whose stat rss moved, and every process in a tick the kernel's counters of
// reclaim, swapping, huge pages and split folios moved (VmStat.hpp): what reclaim takes from a
// sleeping process, whatever limit it reclaims for, what compaction leaves out as it splits a
// file's large folio to move it, or what khugepaged gives it, shows in the tick it does it. So
// does what a shared-memory file it maps loses as another process cuts it short or punches a
// hole in it, which no event counts: in a tick the system's total of shared pages moved, the
// processes that map some are read again. Which those are, the status file tells (read for it
// in place of statm), and that stands until the process runs, as a sleeper maps nothing new;
// the total moves with every such file written or freed, and most processes map none. What
// else moves a sleeper's memory
// (a debugger writing into it, a file on disk it maps cut short: the system's total of mapped
// pages, which would tell, moves with every program that starts or ends) is rare and caught by
// a read of every process every minute, spread over the ticks. A newcomer's statm is read on
// its first tick, so no row shows the estimate even for a second; where the status file is
// read for the owner anyway, its VmRSS (the same count) stands in.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Proc/ProcPidFiles.hpp"
#include "Qel/Platform/Proc/ProcPidStat.hpp"
#include "Qel/Platform/Proc/ProcPids.hpp"
#include "Qel/Platform/Proc/SysRoot.hpp"
#include "Qel/Platform/Proc/VmStat.hpp"
#include "Qel/Platform/Runtime/Clock.hpp"
#include "Qel/Samplers/ProcInfo.hpp"

namespace qel {

struct PidIo;

struct ProcessSample {
  std::vector<ProcInfo> procs;
};

class ProcessSampler {
 public:
  struct Options {
    SysRoot root;
    const Clock* clock = &SystemClock::shared();
    AppRegistry* apps = nullptr;           // none: no process belongs to an application
    std::optional<std::uint32_t> uid;      // whose processes are the user's own; default getuid()
    long ticksPerSecond = 0;               // clock ticks of the stat file; default sysconf
    long pageSize = 0;                     // default sysconf
    long cores = 0;                        // the ceiling of a process's CPU; default the online cores
  };

  explicit ProcessSampler(Options options);
  ~ProcessSampler();
  ProcessSampler(const ProcessSampler&) = delete;
  ProcessSampler& operator=(const ProcessSampler&) = delete;

  // Every readable process in pid order. The first sample has no rates; a process seen for the
  // first time (or with a new identity) has none until its second sample.
  ProcessSample sample();
  // A sample's list no longer needed: the next sample fills its rows again, so the texts of a
  // process seen before need no new room (nor freeing on another thread).
  void reuse(std::vector<ProcInfo> done) { spare_ = std::move(done); }
  // How many entries the look-ups by program and control group hold.
  std::size_t lookups() const { return programs_.size() + placed_.size() + launches_.size(); }

 private:
  struct Counters {
    std::uint64_t cpuTime = 0;  // user plus system clock ticks
    std::uint64_t energy = 0;   // none on Linux: stays 0
    std::uint64_t disk = 0;     // bytes read plus written
  };
  struct Meta {
    std::string name;
    std::string path;
    bool isSystem = false;
    std::string ownName;  // the name without an application (processOwnName)
    std::string comm;     // as it was when resolved: a change means the process ran another program
    std::string appKey;
    ProcessFacts facts;
    // Of the owner and the control group, for the process's children that run the same program.
    std::optional<std::uint32_t> uid;  // the real user, as status tells it
    std::uint32_t owner = 0;           // the owner of its files: the effective user while it may be traced
    bool ownerKnown = false;
    bool service = false;
    std::string cgroup;
    // Taken from the parent (or a namesake) where they may differ: read on the second tick.
    bool pathGuessed = false;
    bool uidGuessed = false;
    bool cgroupGuessed = false;
    std::uint64_t appsGeneration = 0;
  };
  // Which process an entry of the look-ups by program was made for. Most programs run once (a
  // build's or a script's steps under names of their own), so an entry no other process took up
  // goes soon after that process; one that others took up stays while processes keep using it.
  struct Origin {
    std::int32_t pid = 0;
    std::uint64_t startTime = 0;
    bool shared = false;     // another process has used it since
    std::uint64_t used = 0;  // the round it was last made or used in
  };
  // What the environment of a program's processes in one control group said of their launch.
  struct Launch {
    std::string desktopFile;
    std::int32_t pid = 0;  // the process it was launched as, 0 when unknown
    Origin origin;
  };
  // Which of its files a process keeps open between ticks.
  enum class Kept : std::uint8_t { none, stat, sched };
  struct Tracked {
    std::uint64_t startTime = 0;
    KeptFile kept;
    Kept keptKind = Kept::none;
    bool ioUnreadable = false;    // another user's: its io stays closed for the life of the process
    bool hasCounters = false;
    Counters counters;            // disk as of the last read of io
    std::int64_t threads = 0;     // as of the last tick
    bool hasIo = false;           // `counters.disk` and `written` are from io (or the zeros a newcomer starts at)
    std::uint64_t written = 0;    // bytes written, as of the last read of io
    MonoTime ioTime{};
    bool hasMem = false;          // `resident` is from statm
    std::uint64_t resident = 0;   // pages, as of the last read of statm
    // Whether it maps shared memory, as its status told since it last ran.
    bool sharedKnown = false;
    bool mapsShared = false;
    std::uint64_t statRss = 0;    // the stat file's rss then
    std::uint64_t memFaults = 0;  // and its page faults
    // Ticks in a row it did not run: by its CPU time while it keeps its stat file, by its run
    // time while it keeps schedstat.
    std::uint8_t quiet = 0;
    // It keeps schedstat once quiet for 1 << `wait` ticks; raised each time it woke right after.
    std::uint8_t wait = 1;
    PidStat last;  // its name left out: the one in `meta` stands
    std::optional<Meta> meta;
    std::uint64_t seen = 0;
  };

  // What every process of one sample is measured against.
  struct Round {
    MonoTime now{};
    double wall = 0;  // seconds since the previous sample, 0 for the first
    const AppTable* apps = nullptr;
    double ticksPerSecond = 0;
    double maxCpu = 0;  // percent: all cores busy
  };

  static constexpr std::uint64_t kNoRunTime = ~std::uint64_t(0);
  // What each listed process keeps open, for the reads of the next tick.
  struct Held {
    int fd = -1;
    bool sched = false;                  // it is schedstat: the stat line as last read stands while
    std::uint64_t runTime = kNoRunTime;  // the run time does
  };

  // The pids of this tick into `pidList_`, with what they hold in `held_`.
  void listPids();
  // Each kept file read, one after another: a stat file's text into `statTexts_` at
  // `statOffsets_`, its length into `statLengths_` (or one of the marks below), and what
  // schedstat said into `runTimes_`.
  void readStats();
  static constexpr long kUnkept = -1;  // no file kept: the line is read afresh
  static constexpr long kGone = -2;    // the process the kept file was opened for is gone
  static constexpr long kStill = -3;   // the run time stood: the line as last read stands
  static constexpr long kWoke = -4;    // the run time moved: the line is read afresh
  void release(Tracked& t);
  // The stat of the `i`th listed pid, its text in `text`: the one read with the others, the one
  // last read, or the file opened afresh into `fresh_`; none when the process is gone.
  std::optional<PidStat> currentStat(std::size_t i, std::int32_t pid, Tracked& t, std::string_view& text);
  // The process's figures this round into `p`, its counters kept for the next; whether it ran
  // since the last; `woke` where its run time moved.
  bool measure(std::int32_t pid, Tracked& t, const PidStat& stat, std::string_view statText, bool woke,
               const Round& r, ProcInfo& p);
  // Which file the process keeps for the next tick's reads, given how its line was come by this
  // tick (`look`, a length or a mark), whether it ran, and its run time where schedstat was read.
  Held hold(std::int32_t pid, Tracked& t, long look, bool ran, std::uint64_t runTime, std::string_view statText);
  // A quiet process with one thread keeps schedstat from now on, unless something moved since its
  // line was read: its run time, read first, and then the line again stand for each other.
  void keepRunTime(std::int32_t pid, Tracked& t, std::string_view statText, Held& held);
  // What the process is, resolved again when it ran another program or something was guessed.
  const Meta& currentMeta(std::int32_t pid, Tracked& t, const PidStat& stat, const AppTable* apps);
  // Forgets the processes found gone and the look-ups nothing can use any more.
  void forgetUnseen();
  // What is known of a pid of this tick's list; none for one not listed or found gone.
  const Tracked* trackedOf(std::int32_t pid) const;
  // A look-up's entry made for, or used by, the process being resolved.
  Origin made() const;
  void use(Origin& origin) const;
  // Whether an entry is of no use any more: its own process ended before another used it, or
  // nothing used it for a long while.
  bool stale(const Origin& origin) const;
  // Reads io and keeps its counters: the disk rate since the previous read, 0 without one.
  double updateIo(std::int32_t pid, Tracked& t, MonoTime now);
  // The resident pages as ps shows them, read again only where they may have moved.
  std::uint64_t residentPages(std::int32_t pid, Tracked& t, const PidStat& stat, bool ran);
  // What a status file of the process being resolved says of its memory.
  void keepStatusMemory(std::string_view status);
  // With `guess`, what may differ from the parent's or a namesake's may be taken from them until
  // the process's second tick.
  Meta resolveMeta(std::int32_t pid, const PidStat& stat, int statFd, bool guess = true);
  // The executable, read or (with `guess`) taken from a namesake child of the same parent program.
  void resolvePath(std::int32_t pid, const PidStat& stat, const Meta* parent, bool guess, Meta& m);
  // Reads what was taken from the parent or a namesake and may differ; false when the file does.
  bool confirmMeta(std::int32_t pid, Meta& m);
  bool readCgroup(std::int32_t pid, Meta& m);
  // Executable and control group, in `placeKey_`; empty without a group.
  const std::string& placeKey(const std::string& path, const std::string& cgroup);
  // Whether the process is the system's, and what its launch said.
  void classify(std::int32_t pid, Meta& m);
  // The launch facts of an own process: from the environment of the first process of the same
  // program in the same control group (`key`), read once; kept only when `keep`.
  const Launch& launchOf(std::int32_t pid, const std::string& key, bool keep);
  void matchApp(Meta& meta, const AppTable* apps) const;

  Options options_;
  std::uint32_t uid_;
  ProcPids pids_;
  ProcPidFiles files_;
  std::vector<std::int32_t> pidList_;  // after a sample, the pids in it
  std::vector<Held> held_;             // what they keep open
  std::vector<std::int32_t> listed_;   // the previous sample's pids while the next are listed
  std::vector<Held> pairedHeld_;
  static constexpr std::size_t kStatSize = 1024;  // room for a stat line
  std::unique_ptr<char[]> statTexts_;  // what each stat file said this tick
  std::size_t statRoom_ = 0;
  std::vector<std::size_t> statOffsets_;
  std::vector<long> statLengths_;
  std::vector<std::uint64_t> runTimes_;  // what schedstat said this tick, kNoRunTime where unread
  char statScratch_[kStatSize];        // a stat file read afresh
  KeptFile fresh_;                     // and the file, until it is kept or closed
  SleeperMemoryWatch memoryWatch_;
  // What may have moved a sleeper's memory since the last tick.
  SleeperMemoryMove memoryMove_ = SleeperMemoryMove::none;
  std::vector<std::unique_ptr<Tracked>> trackedList_;  // beside `pidList_`
  std::vector<std::unique_ptr<Tracked>> pairedTracked_;
  std::unordered_map<std::string, Launch> launches_;  // by executable and control group
  // What programs started as, by the starter's executable and the name they started under.
  struct Program {
    std::string path;
    Origin origin;
  };
  std::unordered_map<std::string, Program> programs_;
  std::string programKey_;
  // Executables found in a control group, by executable and group.
  std::unordered_map<std::string, Origin> placed_;
  std::string placeKey_;
  // The process whose metadata is being resolved.
  std::int32_t resolvingPid_ = 0;
  std::uint64_t resolvingStart_ = 0;
  std::optional<std::uint64_t> statusResident_;  // kilobytes, where its status was read just now
  std::optional<std::uint64_t> statusShared_;    // and the shared memory in it
  Launch scratchLaunch_;  // a launch that is not kept
  std::vector<ProcInfo> spare_;  // a list handed back, to be filled again
  std::optional<MonoTime> lastTime_;
  std::uint64_t round_ = 0;
  long onlineCores_ = 0;  // as last asked
  std::size_t kept_ = 0;        // open per-process descriptors
  std::size_t keptBudget_ = 0;  // beyond it files are opened for each read, never kept
};

// For each pid of `now`, what `held` holds beside the same pid in `before` (`none` when it is
// new). Both lists ascend.
template <class T>
void pairByPid(std::span<const std::int32_t> before, std::span<const T> held, std::span<const std::int32_t> now,
               const T& none, std::vector<T>& out) {
  out.assign(now.size(), none);
  std::size_t at = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    while (at < before.size() && before[at] < now[i]) ++at;
    if (at < before.size() && at < held.size() && before[at] == now[i]) out[i] = held[at];
  }
}

}  // namespace qel
