#include "Qel/Samplers/ProcessSampler.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include "Qel/Platform/Proc/ProcPidCgroup.hpp"
#include "Qel/Platform/Proc/ProcPidCmdline.hpp"
#include "Qel/Platform/Proc/ProcPidEnviron.hpp"
#include "Qel/Platform/Proc/ProcPidIo.hpp"
#include "Qel/Platform/Proc/ProcPidSchedstat.hpp"
#include "Qel/Platform/Proc/ProcPidStat.hpp"
#include "Qel/Platform/Proc/ProcPidStatm.hpp"
#include "Qel/Platform/Proc/ProcPidStatus.hpp"
#include "Qel/Samplers/ProcessName.hpp"

namespace qel {
namespace {

constexpr double kMinInterval = 0.2;       // seconds; rates over shorter intervals jump about
constexpr double kWattsPerBusyCore = 2.0;  // the estimate when nothing bills energy
constexpr std::size_t kReservedDescriptors = 512;  // left for everything else the program opens
constexpr std::uint64_t kMemEvery = 60;             // ticks between two reads of a still process's statm
constexpr std::uint64_t kSweepEvery = 10;           // ticks between two sweeps of the look-ups
constexpr std::uint8_t kLongestWait = 6;            // a process that keeps waking is tried every 64 quiet ticks
constexpr std::size_t kStatusSize = 4096;           // the owner's and the memory's lines are near the top
constexpr std::uint64_t kLookupKeep = 600;          // ticks a shared look-up nobody used is kept
constexpr std::size_t kSmallFile = 512;             // room for statm or io

std::size_t descriptorBudget() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 16;
  return limit.rlim_cur > kReservedDescriptors ? std::size_t(limit.rlim_cur - kReservedDescriptors) : 0;
}

// What a stat file said, when it said it of `pid`: a file is only ever read for its own process.
std::optional<PidStat> statOf(const char* text, long length, std::int32_t pid) {
  auto stat = length > 0 ? parsePidStat(std::string_view(text, std::size_t(length))) : std::nullopt;
  return stat && stat->pid == pid ? stat : std::nullopt;
}

}  // namespace

ProcessSampler::ProcessSampler(Options options)
    : options_(std::move(options)),
      uid_(options_.uid.value_or(::getuid())),
      pids_(options_.root),
      files_(options_.root),
      memoryWatch_(options_.root),
      keptBudget_(descriptorBudget()) {
  if (options_.ticksPerSecond <= 0) options_.ticksPerSecond = std::max(1L, sysconf(_SC_CLK_TCK));
  if (options_.pageSize <= 0) options_.pageSize = std::max(1L, sysconf(_SC_PAGESIZE));
  if (!options_.clock) options_.clock = &SystemClock::shared();
}

ProcessSampler::~ProcessSampler() = default;

void ProcessSampler::release(Tracked& t) {
  kept_ -= std::size_t(t.kept.isOpen());
  t.kept = KeptFile();
  t.keptKind = Kept::none;
}

double ProcessSampler::updateIo(std::int32_t pid, Tracked& t, MonoTime now) {
  const auto text = t.ioUnreadable ? std::nullopt : files_.read(pid, "io", kSmallFile);
  const auto io = text ? parsePidIo(*text) : std::nullopt;
  if (!io) {
    // Another user's process: its I/O counters stay closed for the life of the process.
    t.ioUnreadable = true;
    t.hasIo = false;
    t.counters.disk = t.written = 0;
    return 0;
  }
  const std::uint64_t disk = io->readBytes + std::min(io->writeBytes, ~io->readBytes);
  double rate = 0;
  if (t.hasIo && disk >= t.counters.disk) {
    const double since = now > t.ioTime ? Seconds(now - t.ioTime).count() : 0.0;
    rate = double(disk - t.counters.disk) / std::max(since, kMinInterval);
  }
  t.hasIo = true;
  t.counters.disk = disk;
  t.written = io->writeBytes;
  t.ioTime = now;
  return rate;
}

std::uint64_t ProcessSampler::residentPages(std::int32_t pid, Tracked& t, const PidStat& stat, bool ran) {
  // A kernel thread has no memory of its own. A newcomer is read at once: the estimate falls
  // short by most on the small processes that newcomers are.
  if (stat.isKernelThread()) return stat.rss;
  const bool moved = ran || stat.faults != t.memFaults || stat.rss != t.statRss;
  // What it maps of shared memory stands until it runs: only then can it map more.
  if (moved) t.sharedKnown = false;
  const bool due = (round_ + std::uint64_t(std::uint32_t(pid))) % kMemEvery == 0;
  // Shared memory cut short takes nothing from a process that maps none.
  const bool shared = memoryMove_ == SleeperMemoryMove::shared && (!t.sharedKnown || t.mapsShared);
  if (t.hasMem && !moved && !due && memoryMove_ != SleeperMemoryMove::any && !shared) return t.resident;
  // The status file read for the owner just now has the same count. Read for shared memory where
  // what the process maps of it is not known, it tells that too.
  const auto page = std::uint64_t(options_.pageSize);
  if (shared && !t.sharedKnown && !statusResident_)
    if (const auto status = files_.read(pid, "status", kStatusSize)) keepStatusMemory(*status);
  std::optional<std::uint64_t> resident;
  if (statusResident_ && page % 1024 == 0) {
    resident = *statusResident_ / (page / 1024);
    t.sharedKnown = statusShared_.has_value();
    t.mapsShared = statusShared_.value_or(1) > 0;
  } else if (const auto text = files_.read(pid, "statm", kSmallFile)) {
    resident = parseStatmResident(*text);
  }
  t.hasMem = resident.has_value();
  if (!resident) return stat.rss;  // the estimate, where nothing better can be read
  t.resident = *resident;
  t.statRss = stat.rss;
  t.memFaults = stat.faults;
  return *resident;
}

void ProcessSampler::keepStatusMemory(std::string_view status) {
  statusResident_ = parseStatusResidentKiB(status);
  statusShared_ = parseStatusSharedKiB(status);
}

void ProcessSampler::listPids() {
  listed_.assign(pidList_.begin(), pidList_.end());
  if (!pids_.list(pidList_)) pidList_.clear();
  // What each process keeps goes back beside the pid it was opened for, and so does what is known
  // of it: found by position rather than looked up by pid, which at a thousand processes a
  // second apart meets a cold hash table three cache misses deep.
  pairByPid<Held>(listed_, held_, pidList_, Held{}, pairedHeld_);
  held_.swap(pairedHeld_);
  pairedTracked_.clear();
  pairedTracked_.resize(pidList_.size());
  std::size_t at = 0;
  const auto forget = [this](std::unique_ptr<Tracked>& gone) {
    if (gone) release(*gone);
  };
  for (std::size_t i = 0; i < pidList_.size(); ++i) {
    for (; at < listed_.size() && listed_[at] < pidList_[i]; ++at) forget(trackedList_[at]);
    if (at < listed_.size() && listed_[at] == pidList_[i]) pairedTracked_[i] = std::move(trackedList_[at++]);
  }
  for (; at < listed_.size(); ++at) forget(trackedList_[at]);
  trackedList_.swap(pairedTracked_);
  pairedTracked_.clear();
}

const ProcessSampler::Tracked* ProcessSampler::trackedOf(std::int32_t pid) const {
  const auto at = std::lower_bound(pidList_.begin(), pidList_.end(), pid);
  return at != pidList_.end() && *at == pid ? trackedList_[std::size_t(at - pidList_.begin())].get() : nullptr;
}

void ProcessSampler::readStats() {
  // Every kept file first, one read after another, then the work on what they said: where the
  // kernel isolates its page tables each system call empties the TLB, and work between the calls
  // would pay for that again and again. The texts lie one after another, on as few pages as they
  // fill. What the texts said last tick is not kept, so more room is new room: nothing to copy.
  if (statRoom_ < pidList_.size() * kStatSize) {
    statRoom_ = (pidList_.size() + pidList_.size() / 4) * kStatSize;
    statTexts_ = std::make_unique_for_overwrite<char[]>(statRoom_);
  }
  statLengths_.resize(pidList_.size());
  statOffsets_.resize(pidList_.size());
  runTimes_.assign(pidList_.size(), kNoRunTime);
  std::size_t at = 0;
  for (std::size_t i = 0; i < pidList_.size(); ++i) {
    const Held& held = held_[i];
    statOffsets_[i] = at;
    if (held.fd < 0) {
      statLengths_[i] = kUnkept;
    } else if (held.sched) {
      char text[96];
      const long n = KeptFile::readOnce(held.fd, text, sizeof text);
      const auto run = n >= 0 ? parseSchedstatRunTime(std::string_view(text, std::size_t(n))) : std::nullopt;
      runTimes_[i] = run.value_or(kNoRunTime);
      statLengths_[i] = n < 0 ? kGone : run && *run == held.runTime ? kStill : kWoke;
    } else {
      const long n = KeptFile::readOnce(held.fd, &statTexts_[at], kStatSize);
      statLengths_[i] = n > 0 ? n : kGone;
      at += n > 0 ? std::size_t(n) : 0;
    }
  }
}

ProcessSample ProcessSampler::sample() {
  ++round_;
  listPids();
  if (pidList_.empty()) return {};
  // Asked before any process is read: what moves after this shows in the next tick.
  memoryMove_ = memoryWatch_.moved();
  readStats();
  const MonoTime now = options_.clock->monotonic();
  const auto apps = options_.apps ? options_.apps->table() : nullptr;
  // Cores seldom go on or off line, and asking opens and reads a file.
  if (options_.cores <= 0 && (onlineCores_ == 0 || round_ % kSweepEvery == 0))
    onlineCores_ = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  const Round r{.now = now,
                .wall = lastTime_ && now > *lastTime_ ? Seconds(now - *lastTime_).count() : 0.0,
                .apps = apps.get(),
                .ticksPerSecond = double(options_.ticksPerSecond),
                .maxCpu = 100.0 * double(options_.cores > 0 ? options_.cores : onlineCores_)};

  // The rows of a list handed back are filled again, their texts in the room they have.
  ProcessSample result{.procs = std::exchange(spare_, {})};
  result.procs.reserve(pidList_.size());
  std::size_t rows = 0;
  pairedHeld_.clear();
  for (std::size_t i = 0; i < pidList_.size(); ++i) {
    const std::int32_t pid = pidList_[i];
    auto& slot = trackedList_[i];
    if (!slot) slot = std::make_unique<Tracked>();
    Tracked& t = *slot;
    std::string_view statText;
    const auto stat = currentStat(i, pid, t, statText);
    if (!stat) {
      // Gone between listing and reading, or not a process at all.
      release(t);
      slot.reset();
      fresh_ = KeptFile();
      continue;
    }
    const bool newcomer = t.seen == 0 || t.startTime != stat->startTime;
    const long look = statLengths_[i];
    const bool ran = measure(pid, t, *stat, statText, look == kWoke, r,
                             rows < result.procs.size() ? result.procs[rows] : result.procs.emplace_back());
    ++rows;
    // A newcomer keeps its file from its second tick on: most newcomers end within a second, and
    // a file nobody holds is freed as its process exits, where a held one costs a read that fails
    // and a close.
    if (newcomer) {
      release(t);
      fresh_ = KeptFile();
    }
    pairedHeld_.push_back(hold(pid, t, look, ran, runTimes_[i], statText));
    fresh_ = KeptFile();
  }
  result.procs.resize(rows);
  forgetUnseen();
  held_.swap(pairedHeld_);
  lastTime_ = now;
  return result;
}

ProcessSampler::Held ProcessSampler::hold(std::int32_t pid, Tracked& t, long look, bool ran, std::uint64_t runTime,
                                          std::string_view statText) {
  const auto quieter = [&t] { t.quiet = std::uint8_t(std::min(t.quiet + 1, 255)); };
  if (t.keptKind == Kept::sched) {
    if (look != kWoke) {
      quieter();
      return {.fd = t.kept.descriptor(), .sched = true, .runTime = runTime};
    }
    // One that woke again within a tick or two keeps its stat file, and waits longer each time
    // before it is asked its run time again; so does one that ran or started another thread.
    const bool soon = t.quiet < 2;
    t.wait = soon ? std::uint8_t(std::min<int>(t.wait + 1, kLongestWait)) : 1;
    t.quiet = 0;
    if (!soon && !ran && t.threads == 1) return {.fd = t.kept.descriptor(), .sched = true, .runTime = runTime};
    release(t);
  }
  if (ran || look == kWoke) {
    t.quiet = 0;
  } else {
    quieter();
  }
  if (t.keptKind == Kept::none && fresh_.isOpen() && kept_ < keptBudget_) {
    t.kept = std::move(fresh_);
    t.keptKind = Kept::stat;
    ++kept_;
  }
  Held held{.fd = t.kept.descriptor()};
  if (t.keptKind == Kept::stat && !ran && t.quiet >= 1u << t.wait) keepRunTime(pid, t, statText, held);
  return held;
}

void ProcessSampler::keepRunTime(std::int32_t pid, Tracked& t, std::string_view statText, Held& held) {
  if (parsePidStatThreads(statText) != 1) return;  // another thread may run while the first sleeps
  KeptFile sched(files_.path(pid, "schedstat"));
  char text[96];
  const long n = sched.readOnce(text, sizeof text);
  const auto run = n >= 0 ? parseSchedstatRunTime(std::string_view(text, std::size_t(n))) : std::nullopt;
  char again[kStatSize];
  if (!run || t.kept.readOnce(again, sizeof again) != long(statText.size()) ||
      std::memcmp(again, statText.data(), statText.size()) != 0)
    return;  // it ran meanwhile: tried again next tick
  t.kept = std::move(sched);
  t.keptKind = Kept::sched;
  t.quiet = 0;
  held = {.fd = t.kept.descriptor(), .sched = true, .runTime = *run};
}

std::optional<PidStat> ProcessSampler::currentStat(std::size_t i, std::int32_t pid, Tracked& t,
                                                   std::string_view& text) {
  const long look = statLengths_[i];
  // A still one's line stands, unless its parent ended: that hands a process to another
  // without it running.
  if (look == kStill && t.meta &&
      (t.last.ppid == 0 || std::binary_search(pidList_.begin(), pidList_.end(), t.last.ppid))) {
    PidStat stat = t.last;
    stat.comm = t.meta->comm;
    return stat;
  }
  if (look >= 0) {
    const char* read = &statTexts_[statOffsets_[i]];
    if (auto stat = statOf(read, look, pid)) {
      text = std::string_view(read, std::size_t(look));
      return stat;
    }
  }
  // The process the kept file was opened for is gone: one listed at its pid now is another.
  if (look >= 0 || look == kGone) release(t);
  fresh_ = KeptFile(files_.path(pid, "stat"));
  const long n = fresh_.readOnce(statScratch_, kStatSize);
  auto stat = statOf(statScratch_, n, pid);
  if (stat) text = std::string_view(statScratch_, std::size_t(n));
  return stat;
}

bool ProcessSampler::measure(std::int32_t pid, Tracked& t, const PidStat& stat, std::string_view statText,
                             bool woke, const Round& r, ProcInfo& p) {
  if (t.seen == 0 || stat.startTime != t.startTime) {
    // A process not seen before, or a new one under a known pid: nothing carries over.
    release(t);
    t = Tracked{};
    t.startTime = stat.startTime;
  }
  const std::uint64_t cpuTime =
      stat.utime > std::numeric_limits<std::uint64_t>::max() - stat.stime ? stat.utime : stat.utime + stat.stime;

  const bool ran = !t.hasCounters || cpuTime != t.counters.cpuTime;
  // No process runs on more cores than the machine has, nor on more than it has threads (at
  // either end of the interval, as threads may end within it): a higher figure is the clock
  // ticks' rounding or a measuring fault. Threads are counted only when the process ran, if
  // only for less than a clock tick.
  const std::int64_t threadsNow = ran || woke ? parsePidStatThreads(statText) : t.threads;
  const std::int64_t threads = std::max(threadsNow, t.threads);
  const double cap = threads > 0 ? std::min(r.maxCpu, 100.0 * double(threads)) : r.maxCpu;
  double cpu = 0, diskRate = 0;
  if (t.hasCounters && r.wall > 0 && cpuTime >= t.counters.cpuTime)
    cpu = std::min(double(cpuTime - t.counters.cpuTime) / r.ticksPerSecond / r.wall * 100.0, cap);
  if (!t.hasCounters && cpuTime == 0 && !stat.isKernelThread()) {
    // A newcomer that has not run for a clock tick: its counters, which start at zero with
    // every process, can hardly have moved, and most such newcomers are gone within a second.
    t.hasIo = true;
    t.ioTime = r.now;
  } else if (!stat.isKernelThread() && ran) {
    diskRate = updateIo(pid, t, r.now);
  }
  t.counters.cpuTime = cpuTime;
  t.threads = threadsNow;
  t.last = stat;
  t.last.comm = {};
  t.hasCounters = true;
  t.seen = round_;

  const Meta& meta = currentMeta(pid, t, stat, r.apps);
  const std::uint64_t resident = residentPages(pid, t, stat, ran);
  const auto page = std::uint64_t(options_.pageSize);
  // Every field is set: the row may be an earlier sample's, and its texts are copied into the
  // room they had there rather than into new room.
  p.pid = pid;
  p.name = meta.name;
  p.path = meta.path;
  p.cpu = cpu;
  p.mem = resident > std::numeric_limits<std::uint64_t>::max() / page ? std::numeric_limits<std::uint64_t>::max()
                                                                        : resident * page;
  p.isSystem = meta.isSystem;
  // Linux bills no energy per process: the estimate from CPU time stands in for every one.
  p.energy = kWattsPerBusyCore * cpu / 100.0;
  p.diskRate = diskRate;
  p.diskWritten = t.written;
  p.netDown = p.netUp = 0;
  p.netTotal = 0;
  p.appKey = meta.appKey;
  p.ppid = stat.ppid;
  p.startTime = t.startTime;
  p.comm = meta.comm;
  p.childType.clear();
  p.provisional = meta.pathGuessed || meta.uidGuessed || meta.cgroupGuessed;
  return ran;
}

const ProcessSampler::Meta& ProcessSampler::currentMeta(std::int32_t pid, Tracked& t, const PidStat& stat,
                                                        const AppTable* apps) {
  resolvingPid_ = pid;
  resolvingStart_ = t.startTime;
  statusResident_.reset();
  statusShared_.reset();
  // Any of the process's files tells its owner.
  const int fd = fresh_.isOpen() ? fresh_.descriptor() : t.kept.descriptor();
  // exec keeps the pid and start time but brings another program (and name) along.
  if (!t.meta || (!stat.isKernelThread() && stat.comm != t.meta->comm)) {
    t.meta = resolveMeta(pid, stat, fd);
    matchApp(*t.meta, apps);
  } else if (t.meta->pathGuessed || t.meta->uidGuessed || t.meta->cgroupGuessed) {
    // Another file than the one guessed: nothing taken from its namesake stands, and nothing is
    // guessed past the second tick.
    if (!confirmMeta(pid, *t.meta)) t.meta = resolveMeta(pid, stat, fd, false);
    matchApp(*t.meta, apps);
  } else if (apps && t.meta->appsGeneration != apps->generation()) {
    matchApp(*t.meta, apps);
  }
  return *t.meta;
}

void ProcessSampler::forgetUnseen() {
  if (round_ % kSweepEvery == 0) {
    std::erase_if(launches_, [this](const auto& entry) { return stale(entry.second.origin); });
    std::erase_if(placed_, [this](const auto& entry) { return stale(entry.second); });
    std::erase_if(programs_, [this](const auto& entry) { return stale(entry.second.origin); });
  }
  // The pids of the rows stay, with what is known of them; those found gone were let go.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pidList_.size(); ++i) {
    if (!trackedList_[i]) continue;
    pidList_[kept] = pidList_[i];
    trackedList_[kept++] = std::move(trackedList_[i]);
  }
  pidList_.resize(kept);
  trackedList_.resize(kept);
}

ProcessSampler::Origin ProcessSampler::made() const {
  return {.pid = resolvingPid_, .startTime = resolvingStart_, .shared = false, .used = round_};
}

void ProcessSampler::use(Origin& origin) const {
  origin.used = round_;
  origin.shared = origin.shared || origin.pid != resolvingPid_ || origin.startTime != resolvingStart_;
}

bool ProcessSampler::stale(const Origin& origin) const {
  if (origin.used + kLookupKeep < round_) return true;
  if (origin.shared) return false;
  // Its own process, the one of the same identity, is still here (seen this round).
  const Tracked* own = trackedOf(origin.pid);
  return !own || own->seen != round_ || own->startTime != origin.startTime;
}

void ProcessSampler::resolvePath(std::int32_t pid, const PidStat& stat, const Meta* parent, bool guess, Meta& m) {
  // Starting a program names the process after its file, so a child of the same program with the
  // same name as one before runs the same file, but for a namesake elsewhere: until its second
  // tick its executable is the one found before (if it is not, all is resolved again then).
  const bool keyed = parent && !parent->path.empty();
  if (keyed) programKey_.assign(parent->path).append(1, '\n').append(stat.comm);
  const auto known = keyed && guess ? programs_.find(programKey_) : programs_.end();
  if (known != programs_.end()) {
    use(known->second.origin);
    m.path = known->second.path;
    m.pathGuessed = true;
  } else {
    m.path = files_.readLink(pid, "exe");
    const std::string_view file = std::string_view(m.path).substr(m.path.rfind('/') + 1);
    if (keyed && !exeNamesNothing(m.path) && file.starts_with(stat.comm)) {
      const auto [entry, added] = programs_.try_emplace(programKey_, Program{m.path, made()});
      if (!added) {
        entry->second.path = m.path;
        use(entry->second.origin);
      }
    }
  }
}

ProcessSampler::Meta ProcessSampler::resolveMeta(std::int32_t pid, const PidStat& stat, int statFd, bool guess) {
  Meta m;
  m.comm = std::string(stat.comm);
  // A kernel thread is the system's and has no program, arguments or environment to read.
  if (stat.isKernelThread()) {
    m.isSystem = true;
    m.ownName = processOwnName({}, stat.comm, {});
    return m;
  }
  const Tracked* up = trackedOf(stat.ppid);
  const Meta* parent = up && up->seen == round_ && up->meta ? &*up->meta : nullptr;
  resolvePath(pid, stat, parent, guess, m);
  m.facts.exe = m.path;
  struct stat owner {};
  m.ownerKnown = files_.isProc() && statFd >= 0 && ::fstat(statFd, &owner) == 0;
  m.owner = owner.st_uid;

  // What the parent, resolved earlier in this sample, already knows. A child keeps its parent's
  // real user unless it changed users, and that changes who owns its files: to the new user, or
  // to root while it may not be traced, so root's files of a fork prove nothing. Starting a
  // program makes the files of a process whose users agree its own again, so a child of root
  // running another program with root's files is root's, unless the program changed users since:
  // its second tick tells. A fork is in its parent's control group. Another program may have
  // been moved to a group of its own (by a service manager, a launcher), so its group is read
  // unless the same program was found in the parent's group before; then it is taken from the
  // parent until the child's second tick.
  const bool fork = parent && parent->path == m.path;
  const bool uidGuessed = m.owner == 0 || (parent && parent->uidGuessed);
  if (parent && parent->uid && m.ownerKnown && parent->ownerKnown && parent->owner == m.owner &&
      (m.owner != 0 || (*parent->uid == 0 && !fork)) && (guess || !uidGuessed)) {
    m.uid = parent->uid;
    m.uidGuessed = uidGuessed;
  } else if (const auto status = files_.read(pid, "status", kStatusSize)) {
    m.uid = parseStatusUid(*status);
    keepStatusMemory(*status);
  }
  const bool cgroupGuessed = !fork || (parent && parent->cgroupGuessed);
  const auto placed = parent && !parent->cgroup.empty() && !fork && (guess || !cgroupGuessed)
                          ? placed_.find(placeKey(m.path, parent->cgroup))
                          : placed_.end();
  if (placed != placed_.end()) use(placed->second);
  if (parent && !parent->cgroup.empty() && (fork || placed != placed_.end()) && (guess || !cgroupGuessed)) {
    m.service = parent->service;
    m.facts.appUnit = parent->facts.appUnit;
    m.cgroup = parent->cgroup;
    m.cgroupGuessed = cgroupGuessed;
  } else {
    readCgroup(pid, m);
  }
  const auto cmdline = exeNamesNothing(m.path) ? files_.read(pid, "cmdline", 4096) : std::nullopt;
  m.ownName = processOwnName(m.path, stat.comm, cmdline.value_or(std::string_view()));
  classify(pid, m);
  return m;
}

bool ProcessSampler::confirmMeta(std::int32_t pid, Meta& m) {
  if (m.pathGuessed && files_.readLink(pid, "exe") != m.path) return false;
  m.pathGuessed = false;
  if (m.uidGuessed)
    if (const auto status = files_.read(pid, "status", kStatusSize)) {
      m.uid = parseStatusUid(*status);
      keepStatusMemory(*status);
    }
  if (m.cgroupGuessed) {
    // Moved after all: the program's next processes there are read again.
    const std::string guess = std::move(m.cgroup);
    if (!readCgroup(pid, m)) m.cgroup = guess;
    if (m.cgroup != guess) placed_.erase(placeKey(m.path, guess));
  }
  m.uidGuessed = m.cgroupGuessed = false;
  classify(pid, m);
  return true;
}

bool ProcessSampler::readCgroup(std::int32_t pid, Meta& m) {
  const auto cgroup = files_.read(pid, "cgroup", 64 * 1024);
  if (!cgroup) return false;
  m.service = isSystemServiceCgroup(*cgroup);
  m.facts.appUnit = appUnitOfCgroup(*cgroup);
  m.cgroup = std::string(*cgroup);
  const auto [entry, added] = placed_.try_emplace(placeKey(m.path, m.cgroup), made());
  if (!added) use(entry->second);
  return true;
}

const std::string& ProcessSampler::placeKey(const std::string& path, const std::string& cgroup) {
  placeKey_.clear();
  if (!cgroup.empty()) placeKey_.assign(path).append(1, '\n').append(cgroup);
  return placeKey_;
}

void ProcessSampler::classify(std::int32_t pid, Meta& m) {
  // Another user's process, or a service of the system's own (a root daemon stays the system's
  // when Qel runs as root too).
  m.isSystem = (m.uid && *m.uid != uid_) || m.service;
  m.facts.launchedDesktopFile.clear();
  m.facts.launchedHere = false;
  // Only the user's own environments can be read (and trusted to say who launched them).
  if (m.uid != uid_) return;
  const Launch& launch = launchOf(pid, placeKey(m.path, m.cgroup), !m.cgroupGuessed);
  m.facts.launchedDesktopFile = launch.desktopFile;
  m.facts.launchedHere = launch.pid == pid;
}

const ProcessSampler::Launch& ProcessSampler::launchOf(std::int32_t pid, const std::string& key, bool keep) {
  auto known = key.empty() ? launches_.end() : launches_.find(key);
  if (known != launches_.end()) {
    use(known->second.origin);
    return known->second;
  }
  Launch launch{.origin = made()};
  const auto env = files_.read(pid, "environ");
  if (env) {
    if (const auto file = environValue(*env, "GIO_LAUNCHED_DESKTOP_FILE")) launch.desktopFile = *file;
    if (const auto v = environValue(*env, "GIO_LAUNCHED_DESKTOP_FILE_PID")) {
      std::int32_t launched = 0;
      const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), launched);
      if (ec == std::errc() && ptr == v->data() + v->size()) launch.pid = launched;
    }
  }
  // Without a control group nothing says which processes share a launch; a process whose group
  // was only guessed may not share one with the group.
  if (!env || key.empty() || !keep) {
    scratchLaunch_ = std::move(launch);
    return scratchLaunch_;
  }
  return launches_.emplace(key, std::move(launch)).first->second;
}

void ProcessSampler::matchApp(Meta& m, const AppTable* apps) const {
  const AppMatch match = apps ? apps->match(m.facts) : AppMatch{};
  m.appsGeneration = apps ? apps->generation() : 0;
  m.appKey = match.app ? match.app->key : m.path;
  // A helper keeps its own name; only the application's own program takes the app's name.
  m.name = match.app && match.isMain && !match.app->name.empty() ? match.app->name : m.ownName;
}

}  // namespace qel
