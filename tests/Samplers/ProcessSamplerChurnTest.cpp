// The sampler against ground truth while processes come and go at pids of the test's choosing:
// below, between and above the ones already listed, reused, past a wrap of the pid counter, and
// where the counter never was, as a restored process takes back its pid.
// Beside them, sleepers whose memory another process takes: a file of shared memory they map
// cut short, and their control group's limit lowered.
// It runs as pid 1 of a pid namespace of its own, with a /proc of that namespace, so the pids
// are the test's to hand out (this needs root; elsewhere the test is skipped).
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <linux/falloc.h>
#include <linux/magic.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "Qel/Platform/Proc/ProcPidStat.hpp"
#include "Qel/Platform/Proc/ProcPidStatm.hpp"
#include "Qel/Platform/Proc/VmStat.hpp"
#include "Qel/Samplers/ProcessName.hpp"
#include "Qel/Samplers/ProcessSampler.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;
namespace fs = std::filesystem;

namespace {

// Runs `body` as pid 1 of a fresh pid namespace whose /proc is mounted at `root`/proc, and
// returns what it reported; absent where namespaces can't be made.
std::optional<std::string> inPidNamespace(const fs::path& root, const std::function<std::string()>& body) {
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t outer = fork();
  if (outer < 0) return "no fork";
  if (outer == 0) {
    close(report[0]);
    if (unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) _exit(77);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    const pid_t init = fork();
    if (init < 0) _exit(1);
    if (init == 0) {
      if (mount("proc", (root / "proc").c_str(), "proc", 0, nullptr) != 0) _exit(77);
      const std::string text = body();
      if (write(report[1], text.data(), text.size()) != ssize_t(text.size())) _exit(1);
      _exit(0);
    }
    int status = 0;
    waitpid(init, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  }
  close(report[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
  close(report[0]);
  int status = 0;
  waitpid(outer, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "\nthe namespace's init failed";
  return text;
}

// The processes of the namespace, started at the pids the test asks for.
class Population {
 public:
  explicit Population(fs::path proc) : proc_(std::move(proc)) {}
  ~Population() {
    for (const auto& [pid, name] : alive_) stop(pid);
    for (const auto& [pid, fd] : wakers_) close(fd);
  }

  // Starts a process named `name` at `pid` (the next pid after `pid` - 1, when it is free), or
  // at the next pid the kernel hands out, with `pages` more memory of its own; busy ones spin.
  // With `restored`, the kernel goes on handing out pids from where it was, as after a process
  // restored at the pid it had.
  pid_t start(const std::string& name, bool busy, std::optional<pid_t> pid = {}, std::size_t pages = 0,
              bool restored = false) {
    const pid_t cursor = lastPid();
    if (pid) std::ofstream(proc_ / "sys/kernel/ns_last_pid") << *pid - 1;
    int named[2];
    if (pipe(named) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
      auto* memory = static_cast<volatile char*>(
          pages ? mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : nullptr);
      for (std::size_t i = 0; memory != MAP_FAILED && i < pages; ++i) memory[i * page] = 1;
      prctl(PR_SET_NAME, name.c_str());
      if (write(named[1], "n", 1) != 1) _exit(1);
      volatile unsigned long spin = 0;
      for (;;) {
        if (busy)
          spin = spin + 1;
        else
          pause();
      }
    }
    // Back only once the child has its name, so no sample can see it under the test's own.
    char c;
    if (child > 0 && read(named[0], &c, 1) == 1) alive_[child] = name;
    close(named[0]);
    close(named[1]);
    if (restored) std::ofstream(proc_ / "sys/kernel/ns_last_pid") << cursor;
    return child;
  }

  // Starts a sleeping process named `name` at `pid` that, woken once, starts a second thread that
  // sleeps too and, woken again, spins while the first one sleeps on.
  pid_t startSpinningLater(const std::string& name, pid_t pid) {
    std::ofstream(proc_ / "sys/kernel/ns_last_pid") << pid - 1;
    int named[2], go[2];
    if (pipe(named) != 0 || pipe(go) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_NAME, name.c_str());
      char c = 'n';
      if (write(named[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(1);
      std::thread([fd = go[0]] {
        char d;
        volatile unsigned long spin = 0;
        if (read(fd, &d, 1) == 1)
          for (;;) spin = spin + 1;
      }).detach();
      for (;;) pause();
    }
    char c;
    if (child > 0 && read(named[0], &c, 1) == 1) {
      alive_[child] = name;
      wakers_[child] = go[1];
    } else {
      close(go[1]);
    }
    for (const int fd : {named[0], named[1], go[0]}) close(fd);
    return child;
  }
  void wake(pid_t pid) {
    if (write(wakers_.at(pid), "w", 1) != 1) std::abort();
  }

  // Starts a sleeping process named `name` at `pid` that starts a sleeping child named `child`
  // at the next free pid; both pids.
  std::pair<pid_t, pid_t> startWithChild(const std::string& name, const std::string& child, pid_t pid) {
    std::ofstream(proc_ / "sys/kernel/ns_last_pid") << pid - 1;
    int named[2];
    if (pipe(named) != 0) return {-1, -1};
    const pid_t parent = fork();
    if (parent == 0) {
      const pid_t grandchild = fork();
      prctl(PR_SET_NAME, (grandchild == 0 ? child : name).c_str());
      if (write(named[1], &grandchild, sizeof grandchild) != sizeof grandchild) _exit(1);
      for (;;) pause();
    }
    pid_t said[2] = {-1, -1};
    for (pid_t& one : said)
      if (parent <= 0 || read(named[0], &one, sizeof one) != sizeof one) one = -1;
    close(named[0]);
    close(named[1]);
    // The parent says its child's pid, the child 0.
    const pid_t grandchild = said[0] > 0 ? said[0] : said[1];
    if (parent > 0) alive_[parent] = name;
    if (grandchild > 0) alive_[grandchild] = child;
    return {parent, grandchild};
  }

  // Starts a sleeping process named `name` that maps the first `bytes` of the file `fd` is open
  // on, shared, and writes to each of its pages, so they are all in its memory; with `group`, it
  // first moves into that control group, which the pages it makes are then charged to.
  pid_t startMapping(const std::string& name, int fd, std::size_t bytes, const fs::path& group = {}) {
    int named[2];
    if (pipe(named) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      std::ofstream join;
      if (!group.empty()) {
        join.open(group / "cgroup.procs");
        join << 0 << std::flush;  // 0: the writer itself
      }
      const auto page = std::size_t(sysconf(_SC_PAGESIZE));
      void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (join.fail() || mapped == MAP_FAILED) _exit(1);
      auto* memory = static_cast<volatile char*>(mapped);
      for (std::size_t i = 0; i < bytes; i += page) memory[i] = 1;
      prctl(PR_SET_NAME, name.c_str());
      if (write(named[1], "n", 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(named[1]);
    char c;
    const bool started = child > 0 && read(named[0], &c, 1) == 1;
    close(named[0]);
    if (started) {
      alive_[child] = name;
      return child;
    }
    if (child > 0) waitpid(child, nullptr, 0);
    return -1;
  }

  // Starts `program` (which sleeps when given "600") at `pid`, or at the next pid the kernel
  // hands out, under the name its file gives it.
  pid_t run(const char* program, std::optional<pid_t> pid = {}) {
    if (pid) std::ofstream(proc_ / "sys/kernel/ns_last_pid") << *pid - 1;
    int started[2];
    if (pipe2(started, O_CLOEXEC) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      execl(program, program, "600", nullptr);
      _exit(1);
    }
    // The pipe closes as the program replaces the child.
    close(started[1]);
    char c;
    while (child > 0 && read(started[0], &c, 1) > 0) {
    }
    close(started[0]);
    // Then the program still loads what it links to: back once it sleeps, its memory settled.
    for (int waited = 0; child > 0 && waited < 30'000 && !sleeping(child); ++waited) usleep(1000);
    if (child > 0) alive_[child] = fs::path(program).filename().string();
    return child;
  }
  bool sleeping(pid_t pid) const {
    std::ifstream in(proc_ / std::to_string(pid) / "stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto stat = parsePidStat(text);
    return stat && text.find(") S ") != std::string::npos;
  }

  void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  void end(pid_t pid) {
    stop(pid);
    alive_.erase(pid);
    if (const auto waker = wakers_.find(pid); waker != wakers_.end()) {
      close(waker->second);
      wakers_.erase(waker);
    }
  }
  const std::map<pid_t, std::string>& alive() const { return alive_; }

 private:
  pid_t lastPid() const {
    pid_t last = 0;
    std::ifstream(proc_ / "sys/kernel/ns_last_pid") >> last;
    return last;
  }

  fs::path proc_;
  std::map<pid_t, std::string> alive_;
  std::map<pid_t, int> wakers_;
};

// Hands lists back to the sampler as the program does: each sample's list once the next one
// replaced it, so every row is filled again from one two ticks old, often another process's.
class HandBack {
 public:
  void operator()(ProcessSampler& sampler, std::vector<ProcInfo> procs) {
    sampler.reuse(std::exchange(shown_, std::move(procs)));
  }

 private:
  std::vector<ProcInfo> shown_;
};

// The resident size ps shows of a process, in bytes.
std::uint64_t psResident(const fs::path& proc, pid_t pid) {
  std::ifstream statm(proc / std::to_string(pid) / "statm");
  const std::string counts((std::istreambuf_iterator<char>(statm)), std::istreambuf_iterator<char>());
  return parseStatmResident(counts).value_or(0) * std::uint64_t(sysconf(_SC_PAGESIZE));
}

// What is wrong with the files the sampler keeps open: no process may hold more than one.
std::string keptFiles(const fs::path& proc, int tick) {
  std::ostringstream wrong;
  std::map<std::int32_t, std::vector<std::string>> held;
  const std::string prefix = proc.string() + "/";
  for (const auto& entry : fs::directory_iterator(proc / "self/fd")) {
    std::error_code error;
    const std::string file = fs::read_symlink(entry.path(), error).string();
    if (error || !file.starts_with(prefix)) continue;
    const std::string within = file.substr(prefix.size());
    const auto slash = within.find('/');
    // The folder being walked here is the test's own, not the sampler's.
    if (slash == std::string::npos || within.find_first_not_of("0123456789") != slash ||
        within.substr(slash + 1) == "fd")
      continue;
    held[std::stoi(within.substr(0, slash))].push_back(within.substr(slash + 1));
  }
  for (const auto& [pid, files] : held)
    if (files.size() > 1) {
      wrong << "tick " << tick << ": pid " << pid << " keeps";
      for (const auto& file : files) wrong << " " << file;
      wrong << " open\n";
    }
  return wrong.str();
}

// What is wrong with a sample, judged against each listed process's own stat file, the resident
// size ps shows of the test's processes (whose memory stays as it was started), what is read
// from their second tick on (`before` lists the previous sample's processes) and the processes
// the test knows to be running. Memory that differs goes to `memoryWrong`: reclaim between the
// sample and this check moves it, and only the caller can tell whether it ran.
std::string check(const ProcessSample& sample, const std::set<std::pair<std::int32_t, std::uint64_t>>& before,
                  const fs::path& proc, const Population& population, int tick, std::ostream& memoryWrong) {
  std::ostringstream wrong;
  std::set<std::int32_t> listed;
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  for (const auto& p : sample.procs) {
    if (!listed.insert(p.pid).second) wrong << "tick " << tick << ": pid " << p.pid << " listed twice\n";
    std::ifstream in(proc / std::to_string(p.pid) / "stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto truth = parsePidStat(text);
    if (!truth) {
      wrong << "tick " << tick << ": pid " << p.pid << " (" << p.comm << ") is not running\n";
      continue;
    }
    if (truth->comm != p.comm || truth->startTime != p.startTime)
      wrong << "tick " << tick << ": pid " << p.pid << " shown as " << p.comm << " started at " << p.startTime
            << ", is " << truth->comm << " started at " << truth->startTime << "\n";
    if (truth->ppid != p.ppid)
      wrong << "tick " << tick << ": pid " << p.pid << " shown as a child of " << p.ppid << ", is of " << truth->ppid
            << "\n";
    // One core at the most per thread (the test's processes keep theirs), and per core.
    const double most = 100.0 * double(std::min<std::int64_t>(cores, std::max<std::int64_t>(1, parsePidStatThreads(text))));
    if (p.cpu < 0 || p.cpu > most)
      wrong << "tick " << tick << ": pid " << p.pid << " at " << p.cpu << " % of one core\n";
    // The resident size ps shows, from the first tick on.
    if (population.alive().contains(p.pid)) {
      const std::uint64_t ps = psResident(proc, p.pid);
      if (p.mem != ps) memoryWrong << "tick " << tick << ": pid " << p.pid << " shows " << p.mem << " bytes, ps " << ps << "\n";
    }
    if (!before.contains({p.pid, p.startTime})) continue;
    // From its second tick on, no executable taken from a namesake stands in for its own.
    std::error_code error;
    const std::string exe = fs::read_symlink(proc / std::to_string(p.pid) / "exe", error).string();
    if (!error && p.path != exe) wrong << "tick " << tick << ": pid " << p.pid << " runs " << p.path << ", is " << exe << "\n";
    // Nor a name kept from the process that had its pid before.
    const std::string name = readProcessName(SysRoot{proc.parent_path()}, p.pid);
    if (!name.empty() && p.name != name)
      wrong << "tick " << tick << ": pid " << p.pid << " named " << p.name << ", is " << name << "\n";
  }
  for (const auto& [pid, name] : population.alive())
    if (!listed.count(pid)) wrong << "tick " << tick << ": running " << name << " (" << pid << ") not listed\n";
  return wrong.str();
}

// Samples and checks one tick after another, as the program samples. The memory of the test's
// processes may differ from what ps shows only where the kernel may have moved it since just
// before the previous sample: the sampler reads what moved within two ticks (on a machine short
// of memory, the kernel may take a page from a sleeper at any time).
class Ticks {
 public:
  using Also = std::function<void(const ProcessSample&, int tick, std::ostream& wrong)>;
  Ticks(const fs::path& root, const Population& population)
      : root_(root), sampler_({.root = {root}}), population_(population), watch_(SysRoot{root}) {}

  // One tick; `also` sees its sample and tells what else is wrong with it.
  void operator()(const Also& also = {}) {
    usleep(100'000);
    const bool movedBefore = watch_.moved() != SleeperMemoryMove::none;
    auto sample = sampler_.sample();
    ++tick_;
    std::ostringstream memory;
    wrong_ << check(sample, listed_, root_ / "proc", population_, tick_, memory);
    if (also) also(sample, tick_, wrong_);
    const bool movedSince = watch_.moved() != SleeperMemoryMove::none;
    if (!movedBefore && !movedSince && !movedLast_) wrong_ << memory.str();
    movedLast_ = movedSince;
    listed_.clear();
    for (const auto& p : sample.procs) listed_.insert({p.pid, p.startTime});
    handBack_(sampler_, std::move(sample.procs));
  }
  const ProcessSampler& sampler() const { return sampler_; }
  std::ostream& wrong() { return wrong_; }
  std::string report() const { return wrong_.str(); }

 private:
  fs::path root_;
  ProcessSampler sampler_;
  const Population& population_;
  SleeperMemoryWatch watch_;
  std::ostringstream wrong_;
  int tick_ = 0;
  bool movedLast_ = false;  // between the previous sample and its check
  std::set<std::pair<std::int32_t, std::uint64_t>> listed_;  // the previous sample's processes
  HandBack handBack_;
};

// A control group of the test's own whose memory limit can be lowered, where systemd mounts
// the groups: beside the test's own group where the memory controller is handed down to its
// parent (cgroup v2; a group with processes hands nothing down), else below it in the memory
// hierarchy of cgroup v1.
class MemoryGroup {
 public:
  MemoryGroup() {
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; std::getline(groups, line) && path_.empty();) {
      const auto first = line.find(':'), second = line.find(':', first + 1);
      if (first == std::string::npos || second == std::string::npos) continue;
      const std::string controllers = line.substr(first + 1, second - first - 1);
      const fs::path own = fs::path(line.substr(second + 1)).relative_path();
      if (controllers.empty()) {
        for (const fs::path mount : {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"})
          if (make(mount / own, "memory.max", "memory.current") ||
              (!own.empty() && make((mount / own).parent_path(), "memory.max", "memory.current")))
            break;
      } else if ((',' + controllers + ',').find(",memory,") != std::string::npos) {
        make("/sys/fs/cgroup/memory" / own, "memory.limit_in_bytes", "memory.usage_in_bytes");
      }
    }
  }
  ~MemoryGroup() {
    // Its processes have ended; a group is gone a moment after its last one.
    for (int tries = 0; !path_.empty() && tries < 100 && rmdir(path_.c_str()) != 0 && errno == EBUSY; ++tries)
      usleep(10'000);
  }
  MemoryGroup(const MemoryGroup&) = delete;
  MemoryGroup& operator=(const MemoryGroup&) = delete;

  const fs::path& path() const { return path_; }
  std::uint64_t usage() const {
    std::uint64_t bytes = 0;
    std::ifstream(path_ / usage_) >> bytes;
    return bytes;
  }
  bool limit(std::uint64_t bytes) const {
    std::ofstream file(path_ / limit_);
    file << bytes << std::flush;
    return !file.fail();
  }

 private:
  // A new group under `parent` where it has the memory controller.
  bool make(const fs::path& parent, const char* limit, const char* usage) {
    const fs::path group = parent / ("qel-test-" + std::to_string(getpid()));
    if (mkdir(group.c_str(), 0755) != 0) return false;
    if (!fs::exists(group / limit) || !fs::exists(group / usage)) {
      rmdir(group.c_str());
      return false;
    }
    path_ = group;
    limit_ = limit;
    usage_ = usage;
    return true;
  }

  fs::path path_;
  std::string limit_, usage_;
};

}  // namespace

TEST(ProcessSamplerChurn, everyRowIsTheProcessAtItsPidWhateverOrderPidsArriveIn) {
  test::TempDir dir;
  fs::create_directories(dir / "proc");
  const auto report = inPidNamespace(dir.path(), [&]() -> std::string {
    const fs::path proc = dir / "proc";
    Population population(proc);
    Ticks ticks(dir.path(), population);
    std::map<pid_t, std::pair<int, int>> busyTicks;  // a spinning process's ticks listed, and with no CPU
    const auto sampleAndCheck = [&] {
      ticks([&](const ProcessSample& sample, int tick, std::ostream& wrong) {
        wrong << keptFiles(proc, tick);
        for (const auto& p : sample.procs)
          if (p.comm.starts_with("busy")) {
            ++busyTicks[p.pid].first;
            busyTicks[p.pid].second += p.cpu == 0;
          }
      });
    };

    // Listed ones high up, then the counter wraps and newcomers come below and between them.
    for (const pid_t pid : {5001, 5002, 5003})
      population.start(pid == 5001 ? "busy-5001" : "idle", pid == 5001, pid, pid == 5002 ? 40 : 0);
    sampleAndCheck();
    sampleAndCheck();
    population.start("low", false, 201);
    population.start("middle", false, 3001);
    for (int i = 0; i < 5; ++i) sampleAndCheck();

    // A pid reused by another process of another size, one above the rest, and after a wrap one
    // between.
    population.end(5002);
    population.start("busy-reused", true, 5002, 3);
    sampleAndCheck();
    population.start("above", false, 7000);
    sampleAndCheck();
    population.start("between", false, 4000);
    for (int i = 0; i < 3; ++i) sampleAndCheck();

    // Pids below the last one handed out while it stands or rises past where it was: one
    // restored at its old pid, one after the counter wrapped and passed the last one again.
    population.start("restored", false, 1001, 30, true);
    sampleAndCheck();
    population.start("under", false, 2001, 30);
    population.start("past", false, 7100);
    for (int i = 0; i < 3; ++i) sampleAndCheck();

    // Newcomers seen once, whose files are not held: one whose pid another process of another
    // size takes before the next tick, one that ends leaving its pid free.
    population.start("once", false, 5501);
    population.start("once-gone", false, 5601);
    sampleAndCheck();
    population.end(5501);
    population.start("taken", false, 5501, 7);
    population.end(5601);
    for (int i = 0; i < 2; ++i) sampleAndCheck();

    // A program started under its file's name, a namesake of it started by the same parent (its
    // executable may be taken from the first until its second tick), then the first's pid reused
    // by a process of that name running another file.
    population.run("/bin/sleep", 6001);
    sampleAndCheck();
    population.run("/bin/sleep", 6002);
    sampleAndCheck();
    sampleAndCheck();
    population.end(6001);
    population.start("sleep", false, 6001);
    for (int i = 0; i < 3; ++i) sampleAndCheck();

    // Sleepers read from their run time alone once it stands: one whose pid a sleeper of another
    // size takes, and one handed to pid 1 as its parent ends; neither runs meanwhile.
    population.start("sleeper", false, 8001, 5);
    const pid_t parent = population.startWithChild("parent", "orphan", 8101).first;
    for (int i = 0; i < 4; ++i) sampleAndCheck();
    population.end(8001);
    population.start("sleeper-too", false, 8001, 20);
    population.end(parent);
    for (int i = 0; i < 3; ++i) sampleAndCheck();

    // A sleeper that wakes for a moment to start a thread, which sleeps too and then spins while
    // the first one sleeps on.
    const pid_t later = population.startSpinningLater("busy-later", 8201);
    for (int i = 0; i < 6; ++i) sampleAndCheck();
    population.wake(later);
    for (int i = 0; i < 2; ++i) sampleAndCheck();
    population.wake(later);
    for (int i = 0; i < 4; ++i) sampleAndCheck();
    population.end(later);

    // A parent listed after its child: the parent at the counter's top, its child wrapped below
    // every pid listed. What is known of each is found by its place in the list, so the child
    // must take nothing from a record at another place; then the parent ends, its place goes and
    // every row after it moves up one.
    const pid_t topParent = population.startWithChild("top-parent", "wrapped-child", 32767).first;
    for (int i = 0; i < 3; ++i) sampleAndCheck();
    population.end(topParent);
    for (int i = 0; i < 2; ++i) sampleAndCheck();

    // The counter runs out and wraps by itself.
    population.start("top", false, 32767);
    sampleAndCheck();
    population.start("wrapped", false);
    for (int i = 0; i < 3; ++i) sampleAndCheck();

    // Then churn for thirty ticks. The kernel hands out pids rising from the last one, skipping
    // those in use, until the counter wraps; between two ticks the newcomers come either on from
    // the last pid or, after a wrap, from below it, and now and then one is restored anywhere.
    std::mt19937 random(35);
    pid_t last = population.alive().rbegin()->first;
    for (int round = 0; round < 30; ++round) {
      if (population.alive().size() > 4 && random() % 2) {
        auto it = population.alive().begin();
        std::advance(it, random() % population.alive().size());
        population.end(it->first);
      }
      const bool wraps = random() % 4 == 0;
      pid_t from = wraps ? 2 : std::min(last + 1, 30000);
      for (int i = int(random() % 3); i > 0; --i) {
        const bool restored = random() % 4 == 0;
        const pid_t pid = restored ? 2 + pid_t(random() % 30000) : from + pid_t(random() % 2000);
        const bool busy = random() % 4 == 0;
        const pid_t started = population.start(busy ? "busy" : "churn", busy, pid, random() % 50, restored);
        if (!restored) last = started;
        from = last + 1;
      }
      sampleAndCheck();
    }
    // A process that spins shows CPU after its first tick (on a loaded machine not in every one).
    for (const auto& [pid, counted] : busyTicks)
      if (counted.first > 3 && counted.second == counted.first)
        ticks.wrong() << "busy pid " << pid << " read no CPU in " << counted.second << " of " << counted.first
                      << " ticks\n";
    return ticks.report();
  });
  if (!report) GTEST_SKIP() << "pid namespaces can't be made here";
  EXPECT_EQ(*report, "");
}

TEST(ProcessSamplerChurn, programsThatRunOnceUnderNamesOfTheirOwnLeaveNothingBehind) {
  // As a build or a script runs its steps: hard links of one program, each run once under a
  // name never seen before, some of them at the pid of one that just ended.
  test::TempDir dir;
  fs::create_directories(dir / "proc");
  fs::create_directories(dir / "bin");
  fs::copy_file("/bin/sleep", dir / "bin/sleep");
  fs::permissions(dir / "bin/sleep", fs::perms::owner_all);
  const auto report = inPidNamespace(dir.path(), [&]() -> std::string {
    Population population(dir / "proc");
    // Each name is new, so the paths copied into rows given back differ from what they held.
    Ticks sampleAndCheck(dir.path(), population);
    population.start("idle", false);
    for (int i = 0; i < 3; ++i) sampleAndCheck();
    const std::size_t before = sampleAndCheck.sampler().lookups();

    std::mt19937 random(53);
    int named = 0;
    pid_t last = 0;  // the pid handed out last
    const auto runOnce = [&](std::optional<pid_t> pid) {
      const fs::path link = dir / "bin" / ("step-" + std::to_string(++named));
      fs::create_hard_link(dir / "bin/sleep", link);
      last = population.run(link.c_str(), pid);
    };
    for (int round = 0; round < 30; ++round) {
      std::vector<pid_t> linked;
      for (const auto& [pid, name] : population.alive())
        if (name.starts_with("step-")) linked.push_back(pid);
      if (!linked.empty() && random() % 2) {
        const pid_t gone = linked[random() % linked.size()];
        population.end(gone);
        // Its pid taken by another program, as after the pid counter wrapped: below the last
        // one handed out, and the next pids are handed out from there on, in the rounds after.
        if (gone < last && random() % 2) {
          runOnce(gone);
          sampleAndCheck();
          continue;
        }
      }
      for (int i = int(random() % 3); i > 0; --i) runOnce(std::nullopt);
      sampleAndCheck();
    }
    // Once they have ended, what they alone used goes within ten ticks.
    for (const auto& [pid, name] : std::map(population.alive()))
      if (name.starts_with("step-")) population.end(pid);
    for (int i = 0; i < 11; ++i) sampleAndCheck();
    if (const std::size_t after = sampleAndCheck.sampler().lookups(); after != before)
      sampleAndCheck.wrong() << "after " << named << " programs run once, " << after << " look-ups kept, " << before
                             << " before\n";
    return sampleAndCheck.report();
  });
  if (!report) GTEST_SKIP() << "pid namespaces can't be made here";
  EXPECT_EQ(*report, "");
}

TEST(ProcessSamplerChurn, aSleeperShowsWhatAnotherProcessCutsFromSharedMemoryItMapsWithinTwoTicks) {
  test::TempDir dir;
  fs::create_directories(dir / "proc");
  const auto report = inPidNamespace(dir.path(), [&]() -> std::string {
    const fs::path proc = dir / "proc";
    Population population(proc);
    Ticks sampleAndCheck(dir.path(), population);
    constexpr std::size_t MiB = 1 << 20;
    const int memfd = memfd_create("qel-test-shared", MFD_CLOEXEC);
    if (memfd < 0 || ftruncate(memfd, 64 * MiB) != 0) return "no file of shared memory could be made\n";
    // Two of them, at pids one apart: the sampler reads such pids in different ticks.
    const pid_t sleepers[] = {population.startMapping("shared", memfd, 64 * MiB),
                              population.startMapping("shared-too", memfd, 64 * MiB)};
    if (sleepers[0] < 0 || sleepers[1] < 0) return "no process could map the file\n";
    // Quiet long enough to be read from their run time alone.
    for (int i = 0; i < 6; ++i) sampleAndCheck();
    // The test punches a hole in the file, then cuts it short: the pages go from every process
    // that maps them, and the sleepers do not run. By the second tick after, each shows it.
    const auto taken = [&](const char* how, const std::function<bool()>& take) {
      const std::uint64_t before = psResident(proc, sleepers[1]);
      if (!take())
        sampleAndCheck.wrong() << "the file could not be " << how << "\n";
      else if (psResident(proc, sleepers[1]) + 16 * MiB > before)
        sampleAndCheck.wrong() << "the file " << how << " took too little from the sleepers\n";
      sampleAndCheck();
      sampleAndCheck();
    };
    taken("punched",
          [&] { return fallocate(memfd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 8 * MiB, 32 * MiB) == 0; });
    taken("cut short", [&] { return ftruncate(memfd, 4 * MiB) == 0; });
    close(memfd);
    return sampleAndCheck.report();
  });
  if (!report) GTEST_SKIP() << "pid namespaces can't be made here";
  EXPECT_EQ(*report, "");
}

TEST(ProcessSamplerChurn, aSleeperShowsWhatItsControlGroupsLoweredLimitTakesWithinTwoTicks) {
  // The pages taken must be ones reclaim can take without swap: of a file on a disk.
  const fs::path folder = QEL_TEST_BINARY_DIR;
  struct statfs where {};
  if (statfs(folder.c_str(), &where) != 0 || where.f_type == TMPFS_MAGIC)
    GTEST_SKIP() << "the build folder lies in memory, where nothing can be reclaimed without swap";
  MemoryGroup group;
  if (group.path().empty())
    GTEST_SKIP() << "no control group with a memory limit can be made here (it needs the memory controller, "
                    "handed down by cgroup v2 or in the memory hierarchy of v1, and the right to make a group)";
  const fs::path file = folder / ("mapped-by-sleeper-" + std::to_string(getpid()));
  test::TempDir dir;
  fs::create_directories(dir / "proc");
  const auto report = inPidNamespace(dir.path(), [&]() -> std::string {
    const fs::path proc = dir / "proc";
    Population population(proc);
    Ticks sampleAndCheck(dir.path(), population);
    constexpr std::size_t MiB = 1 << 20;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ftruncate(fd, 64 * MiB) != 0) return "no file to map could be made\n";
    const pid_t sleeper = population.startMapping("limited", fd, 64 * MiB, group.path());
    // Written out, so reclaim may take the pages at once.
    if (sleeper < 0 || fdatasync(fd) != 0) return "no process could map the file in the group\n";
    close(fd);
    for (int i = 0; i < 6; ++i) sampleAndCheck();
    const std::uint64_t before = psResident(proc, sleeper);
    if (!group.limit(group.usage() - 32 * MiB)) return "the group's limit could not be lowered\n";
    if (psResident(proc, sleeper) + 16 * MiB > before)
      sampleAndCheck.wrong() << "the lowered limit took too little from the sleeper\n";
    // By the second tick after, it shows it.
    sampleAndCheck();
    sampleAndCheck();
    return sampleAndCheck.report();
  });
  fs::remove(file);
  if (!report) GTEST_SKIP() << "pid namespaces can't be made here";
  EXPECT_EQ(*report, "");
}
