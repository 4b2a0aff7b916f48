// The cost of sampling every process, against the floor: the least a reader must pay to follow
// every process once a sample, which is to list /proc and read one small file of each process,
// kept open: schedstat, the cheapest the kernel makes that moves as its process runs. Beside the
// sampler alone, the program's core is measured as it runs with its window closed: the store
// with every reader of this machine (and no history file), sampling on its queue and applying
// each sample on its main thread, in a process of its own whose CPU time is that of all its
// threads. Per added process it is held against the floor, per new process against the other
// monitors.
//
// Paced at one sample a second, as the program samples, each reader's CPU time per sample is
// taken three ways: with the bench alone, with 1,000 extra sleeping processes, and with those
// while short-lived processes start (each runs /bin/sleep for a second, so a 1 Hz reader meets
// each about once), 50 a second and then 200. The differences give the marginal cost per added
// process and per new process, so fixed costs drop out. The floor's listing and reads are timed
// together, as a reader can't follow processes without either.
//
// A new process costs some twenty microseconds against several milliseconds a sample, and a
// shared machine's load drifts by more than fifty of them over a minute; so the samples with and
// without newcomers are taken in turns, a block of each per round over several rounds, with the
// same readers throughout. The first sample of each block is left out (it meets the previous
// block's processes starting or ending), and so are the processes the previous block left
// behind: a block without newcomers starts once the last of them ended.
//
// Other programs starting processes would be counted as new processes here, so where it can the
// bench runs in a pid namespace of its own, with a /proc of that namespace (this needs root);
// elsewhere it measures the whole machine and says so. Each figure is shown as the least and the
// median over the samples, but no verdict goes by the least: a difference of two least samples is
// two lucky seconds taken apart, whose ratio swings by a tenth from run to run. Every verdict goes
// by the median ratio of figures taken in the same seconds, so whatever else the machine does
// weighs on both alike and drops out of their ratio, and by the range that median is known to lie
// in: met where the whole range meets the target, not met where none of it does, and can't tell
// where the target lies within it. Against the floor, each reader's sample is taken in the same
// second as the floor's, and the range is taken over blocks of samples.
//
// Two other monitors run beside them all the while, each refreshing once a second: top in batch
// mode and btop on a terminal of its own (where they are installed). Their whole process's CPU
// is read over each block of samples, so their figures per added and per new process stand
// beside the program's, taken over the same seconds. Per new process, the program's own CPU over
// each block, read the same way, gives a ratio to each monitor's round by round: no dearer than
// either is met, and at 50 new processes a second so is level with top within top's own noise (a
// range reaching no higher than top's median may lie over its median). A round where a monitor's
// cost came out at or below zero is noise, and fewer than five rounds can't tell. A monitor that
// ends is not started again: it is compared over the rounds before, and the bench says so.
//
// CPU is not all a reader costs: each file it keeps open pins kernel memory (the file, its text
// buffer) that nothing can reclaim until it is closed, and that shows in no figure of the
// reader's own. So the bench also counts the descriptors each reader keeps open with the sleeping
// processes, and the kernel memory it lets go: for the floor and the sampler, what closing them
// frees; for the program's core and the other monitors, all the kernel memory their process
// frees at its exit. It is read from the kernel memory the bench's control group is charged with
// where the kernel counts it there, else from the machine's slab, and is as noisy as whatever
// else that counts.
//
// Back to back, the sampler also runs against the floor and the naive way (open, read and close
// each stat file every time) as a Google Benchmark.
//
//   bench_ProcessSampler [--samples=N] [--rounds=N] [--sleepers=N] [--new-per-second=N[,N...]]
//                        [benchmark options]
// --samples is the samples of each reader per block (and in the phase alone, twice that).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <poll.h>
#include <pty.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Files/Defaults.hpp"
#include "Qel/Platform/Proc/ProcPidIo.hpp"
#include "Qel/Platform/Proc/ProcPidStat.hpp"
#include "Qel/Platform/Proc/ProcPids.hpp"
#include "Qel/Platform/Runtime/Executor.hpp"
#include "Qel/Platform/Runtime/OpenFileLimit.hpp"
#include "Qel/Samplers/ProcessSampler.hpp"
#include "Qel/Store/MachineSources.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Store.hpp"
#include "Qel/Text/Loc.hpp"

extern char** environ;

namespace {

constexpr double kTargetOverFloor = 1.2;  // per added process, ours against the floor
// Per new process the program is held against top and btop in the same seconds; at this rate,
// level with top within top's own noise is accepted.
constexpr int kLevelWithTopRate = 50;
constexpr std::size_t kFewestRounds = 5;  // five agree by chance one time in 32

struct Settings {
  int samples = 10;  // per reader and block
  int rounds = 6;
  int sleepers = 1000;
  std::vector<int> newPerSecond{50, 200};
};

// Keeps each benchmark's CPU time per process for the closing lines.
class Reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> microsPerProcess;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      const auto processes = run.counters.find("processes");
      if (run.run_type != Run::RT_Iteration || processes == run.counters.end() || processes->second.value <= 0)
        continue;
      // CPU time of the sampling thread, user and kernel, per sample, in microseconds.
      const double perSample = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                               benchmark::GetTimeUnitMultiplier(run.time_unit);
      microsPerProcess[run.run_name.function_name] = perSample / processes->second.value;
    }
  }
};

std::vector<pid_t> startSleepers(int count) {
  std::vector<pid_t> pids;
  for (int i = 0; i < count; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close_range(3, ~0U, 0);  // holding no pipe open, they keep no reader from seeing it end
      for (;;) pause();
    }
    if (pid < 0) break;
    pids.push_back(pid);
  }
  return pids;
}

void stop(const std::vector<pid_t>& pids) {
  for (const pid_t pid : pids) kill(pid, SIGKILL);
  for (const pid_t pid : pids) waitpid(pid, nullptr, 0);
}

// A process of its own that, while told to, starts so many processes a second, each running
// /bin/sleep for a second, and reaps them all the while. Started before the readers open
// anything, so no spawn copies their descriptors.
class Churn {
 public:
  Churn() {
    void* shared = mmap(nullptr, sizeof(State), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    state_ = shared == MAP_FAILED ? nullptr : new (shared) State;
    pid_ = state_ ? fork() : -1;
    if (pid_ == 0) run();
  }
  ~Churn() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (state_) munmap(state_, sizeof(State));
  }
  Churn(const Churn&) = delete;
  Churn& operator=(const Churn&) = delete;

  bool started() const { return pid_ > 0; }
  void spawn(bool on) { state_->spawning.store(on); }
  void perSecond(int rate) { state_->perSecond.store(std::max(rate, 1)); }
  // Until the newcomers started so far have ended and been reaped.
  void waitForNone() const {
    while (state_->alive.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

 private:
  struct State {
    std::atomic<bool> spawning{false};
    std::atomic<int> perSecond{1};
    std::atomic<int> alive{0};
  };
  [[noreturn]] void run() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto next = std::chrono::steady_clock::now();
    char program[] = "sleep", second[] = "1";
    char* argv[] = {program, second, nullptr};
    for (;;) {
      pid_t child = 0;
      if (state_->spawning.load() && posix_spawn(&child, "/bin/sleep", nullptr, nullptr, argv, environ) == 0)
        ++state_->alive;
      while (waitpid(-1, nullptr, WNOHANG) > 0) --state_->alive;
      next += std::chrono::microseconds(1'000'000 / state_->perSecond.load());
      std::this_thread::sleep_until(next);
    }
  }

  State* state_ = nullptr;
  pid_t pid_ = -1;
};

// The floor: /proc listed whole, as the program lists it (one folder kept open, one large
// getdents64 buffer), a newcomer's schedstat opened, and each kept file read with one pread; a
// file whose process ended is closed.
class KeptRunTimes {
 public:
  KeptRunTimes() : pids_(qel::SysRoot{}) {}
  ~KeptRunTimes() {
    for (const Kept& k : kept_) close(k.fd);
  }
  KeptRunTimes(const KeptRunTimes&) = delete;
  KeptRunTimes& operator=(const KeptRunTimes&) = delete;

  // Lists the processes and reads each one's file: how many were read.
  std::size_t sample() {
    if (!pids_.list(listed_)) listed_.clear();
    next_.clear();
    std::size_t at = 0;
    for (const std::int32_t pid : listed_) {
      while (at < kept_.size() && kept_[at].pid < pid) close(kept_[at++].fd);
      if (at < kept_.size() && kept_[at].pid == pid) {
        next_.push_back(kept_[at++]);
        continue;
      }
      char path[64];
      std::snprintf(path, sizeof path, "/proc/%d/schedstat", pid);
      if (const int fd = open(path, O_RDONLY | O_CLOEXEC); fd >= 0) next_.push_back({pid, fd});
    }
    while (at < kept_.size()) close(kept_[at++].fd);
    kept_.clear();
    std::size_t read = 0;
    char text[96];
    for (const Kept& k : next_) {
      if (pread(k.fd, text, sizeof text, 0) > 0) {
        ++read;
        kept_.push_back(k);
      } else {
        close(k.fd);  // its process ended: a newcomer at its pid is opened anew
      }
    }
    return read;
  }
  std::size_t descriptors() const { return kept_.size(); }

 private:
  struct Kept {
    std::int32_t pid;
    int fd;
  };
  qel::ProcPids pids_;
  std::vector<std::int32_t> listed_;
  std::vector<Kept> kept_, next_;
};

void sampler(benchmark::State& state) {
  qel::AppRegistry apps(qel::AppRegistry::environmentOptions(qel::Loc::code()));
  qel::ProcessSampler s({.apps = &apps});
  std::size_t processes = s.sample().procs.size();  // opens the kept files once
  for (auto _ : state) {
    auto sample = s.sample();
    processes = sample.procs.size();
    benchmark::DoNotOptimize(sample);
    s.reuse(std::move(sample.procs));
  }
  state.counters["processes"] = double(processes);
}

// Opens, reads and closes each file anew, as most monitors do.
template <bool withIo>
void naive(benchmark::State& state) {
  std::size_t processes = 0;
  for (auto _ : state) {
    processes = 0;
    DIR* dir = opendir("/proc");
    while (const dirent* e = readdir(dir)) {
      int pid = 0;
      const char* end = e->d_name + std::strlen(e->d_name);
      if (std::from_chars(e->d_name, end, pid).ptr != end || pid <= 0) continue;
      char path[64], text[1024];
      std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
      int fd = open(path, O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      ssize_t n = read(fd, text, sizeof text);
      close(fd);
      if (n > 0 && qel::parsePidStat(std::string_view(text, std::size_t(n)))) ++processes;
      if constexpr (withIo) {
        std::snprintf(path, sizeof path, "/proc/%d/io", pid);
        fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        n = read(fd, text, sizeof text);
        close(fd);
        if (n > 0) benchmark::DoNotOptimize(qel::parsePidIo(std::string_view(text, std::size_t(n))));
      }
    }
    closedir(dir);
  }
  state.counters["processes"] = double(processes);
}

void keptRunTimes(benchmark::State& state) {
  KeptRunTimes reader;
  std::size_t processes = reader.sample();
  for (auto _ : state) processes = reader.sample();
  state.counters["processes"] = double(processes);
}

BENCHMARK(sampler)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(keptRunTimes)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(naive<false>)->Name("naive")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(naive<true>)->Name("naiveStatAndIo")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The kernel memory the bench's own control group is charged with, where the kernel counts it
// there (cgroup v2's kernel figure, or its slab before kernels had one; all kernel memory in
// v1), else the machine's slab: the same source bench/ui-cost and bench/footprint read.
class KernelMemory {
 public:
  KernelMemory() {
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; std::getline(groups, line);) {
      const auto colon = line.find(':'), second = line.find(':', colon + 1);
      if (colon == std::string::npos || second == std::string::npos) continue;
      const std::string controllers = line.substr(colon + 1, second - colon - 1), path = line.substr(second + 1);
      const std::string stat = "/sys/fs/cgroup" + path + "/memory.stat";
      if (controllers.empty() && path != "/" && read(stat, "slab")) {
        const bool kernel = read(stat, "kernel").has_value();
        file_ = stat;
        key_ = kernel ? "kernel" : "slab";
        source_ = kernel ? "the kernel memory of the bench's control group" : "the slab of the bench's control group";
        return;
      }
      const std::string kmem = "/sys/fs/cgroup/memory" + path + "/memory.kmem.usage_in_bytes";
      if (controllers.find("memory") != std::string::npos && read(kmem, "").value_or(0) > 0) {
        file_ = kmem;
        key_.clear();
        source_ = "the kernel memory of the bench's control group";
      }
    }
  }
  const char* source() const { return source_; }
  // Bytes, once what was just let go has been freed.
  std::optional<double> settled() const {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto bytes = read(file_, key_);
    return bytes ? std::optional<double>(*bytes * (file_ == "/proc/meminfo" ? 1024.0 : 1.0)) : std::nullopt;
  }

 private:
  // The number after `key` (or the file's first number, without one).
  static std::optional<double> read(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    for (std::string name; in >> name;) {
      if (key.empty()) return std::strtod(name.c_str(), nullptr);
      double value = 0;
      if (name == key && in >> value) return value;
    }
    return std::nullopt;
  }

  std::string file_ = "/proc/meminfo", key_ = "Slab:";
  const char* source_ = "the machine's slab (others' changes count too)";
};

// Open descriptors of a process.
std::size_t descriptors(pid_t pid) {
  std::error_code error;
  std::size_t n = 0;
  for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end;
       it.increment(error))
    ++n;
  return n;
}

// The main thread of the program's core: work posted from the queues waits here until run.
class WaitingExecutor final : public qel::Executor {
 public:
  void post(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    ready_.push_back(std::move(work));
    posted_.notify_one();
  }
  void postAfter(std::chrono::milliseconds delay, std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    timed_.emplace(std::chrono::steady_clock::now() + delay, std::move(work));
  }
  // Runs what is ready and due, waiting up to `wait` for something to be posted first.
  void runFor(std::chrono::milliseconds wait) {
    std::deque<std::function<void()>> batch;
    {
      std::unique_lock lock(mutex_);
      posted_.wait_for(lock, wait, [this] { return !ready_.empty(); });
      const auto now = std::chrono::steady_clock::now();
      while (!timed_.empty() && timed_.begin()->first <= now) {
        ready_.push_back(std::move(timed_.begin()->second));
        timed_.erase(timed_.begin());
      }
      batch.swap(ready_);
    }
    for (auto& work : batch) work();
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> ready_;
  std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> timed_;
};

// The program's core in a process of its own, sampling once each time it is asked. Started
// before the readers open anything, so it holds no copy of their descriptors.
class Program {
 public:
  Program() {
    // Closed on exec, so the other monitors started later hold no end of them.
    if (pipe2(ask_, O_CLOEXEC) != 0 || pipe2(told_, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) run();
    close(ask_[0]);
    close(told_[1]);
    if (pid_ > 0 && clock_getcpuclockid(pid_, &clock_) != 0) clock_ = -1;
  }
  ~Program() { stop(); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Ends it, once nothing more is asked.
  void stop() {
    if (ask_[1] < 0) return;
    close(ask_[1]);
    close(told_[0]);
    ask_[1] = told_[0] = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ > 0 && clock_ != -1; }
  pid_t pid() const { return pid_; }
  // CPU time of the whole process, every thread, in microseconds.
  double cpuMicros() const {
    timespec t{};
    clock_gettime(clock_, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
  }
  // One sample taken and applied; the processes it listed.
  std::size_t sample() {
    char c = 's';
    std::uint32_t processes = 0;
    if (write(ask_[1], &c, 1) != 1 || read(told_[0], &processes, sizeof processes) != sizeof processes) return 0;
    return processes;
  }

 private:
  [[noreturn]] void run() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ask_[1]);
    close(told_[0]);
    char folder[] = "/tmp/qel-bench-XXXXXX";
    if (!mkdtemp(folder)) _exit(1);
    {
      WaitingExecutor main;
      qel::Defaults defaults(std::string(folder) + "/defaults.json");
      qel::AppRegistry apps(qel::AppRegistry::environmentOptions(qel::Loc::code()));
      qel::StoreServices services{.main = &main, .defaults = &defaults};
      qel::useMachineSources(services, &apps);
      qel::Store store(std::move(services));
      const qel::LiveState& live = store.live();
      char c = 0;
      while (read(ask_[0], &c, 1) == 1) {
        const int before = live.tick();
        store.sampleOnce();
        for (int waited = 0; live.tick() == before && waited < 100; ++waited) main.runFor(std::chrono::milliseconds(100));
        main.runFor(std::chrono::milliseconds(0));
        const auto processes = std::uint32_t(store.processes().procs().size());
        if (write(told_[1], &processes, sizeof processes) != sizeof processes) break;
      }
    }
    std::filesystem::remove_all(folder);
    _exit(0);
  }

  int ask_[2] = {-1, -1}, told_[2] = {-1, -1};
  pid_t pid_ = -1;
  clockid_t clock_ = -1;
};

// Another monitor, refreshing once a second, whose whole process's CPU time can be read.
class Peer {
 public:
  // top in batch mode, its output thrown away.
  static std::unique_ptr<Peer> top() {
    if (access("/usr/bin/top", X_OK) != 0) return nullptr;
    auto peer = std::unique_ptr<Peer>(new Peer("top"));
    peer->pid_ = fork();
    if (peer->pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl("/usr/bin/top", "top", "-b", "-d", "1", nullptr);
      _exit(127);
    }
    return watched(std::move(peer));
  }
  // btop on a terminal of its own, set to refresh once a second; what it draws is read and
  // thrown away.
  static std::unique_ptr<Peer> btop() {
    if (access("/usr/bin/btop", X_OK) != 0) return nullptr;
    char folder[] = "/tmp/qel-bench-btop-XXXXXX";
    if (!mkdtemp(folder)) return nullptr;
    std::filesystem::create_directories(std::string(folder) + "/btop");
    if (FILE* conf = std::fopen((std::string(folder) + "/btop/btop.conf").c_str(), "w")) {
      std::fputs("update_ms = 1000\n", conf);
      std::fclose(conf);
    }
    auto peer = std::unique_ptr<Peer>(new Peer("btop"));
    peer->folder_ = folder;
    winsize size{.ws_row = 50, .ws_col = 160, .ws_xpixel = 0, .ws_ypixel = 0};
    peer->pid_ = forkpty(&peer->terminal_, nullptr, nullptr, &size);
    if (peer->pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      setenv("XDG_CONFIG_HOME", folder, 1);
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl("/usr/bin/btop", "btop", "--utf-force", nullptr);
      _exit(127);
    }
    if (peer->terminal_ >= 0)
      peer->drain_ = std::thread([fd = peer->terminal_] {
        char buffer[65536];
        pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
        while (poll(&p, 1, -1) > 0 && read(fd, buffer, sizeof buffer) > 0) {
        }
      });
    return watched(std::move(peer));
  }
  ~Peer() {
    stop();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (drain_.joinable()) drain_.join();  // its terminal's far end has closed
    if (terminal_ >= 0) close(terminal_);
    terminal_ = -1;
  }
  const char* name() const { return name_; }
  pid_t pid() const { return pid_; }
  // Whether it still runs; one that ended is waited for, and says so from then on.
  bool running() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      ended_ = true;
    }
    return pid_ > 0;
  }
  bool ended() const { return ended_; }
  double cpuMicros() const {
    timespec t{};
    clock_gettime(clock_, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
  }

 private:
  explicit Peer(const char* name) : name_(name) {}
  static std::unique_ptr<Peer> watched(std::unique_ptr<Peer> peer) {
    if (peer->pid_ <= 0 || clock_getcpuclockid(peer->pid_, &peer->clock_) != 0) return nullptr;
    return peer;
  }

  const char* name_;
  pid_t pid_ = -1;
  bool ended_ = false;
  clockid_t clock_ = -1;
  int terminal_ = -1;
  std::thread drain_;
  std::string folder_;
};

double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// One reader's CPU time per sample in a phase, and how many processes it read.
struct Figures {
  double least = 0, median = 0, processes = 0;
};

Figures figures(std::vector<double> micros, double processes) {
  std::erase_if(micros, [](double v) { return std::isnan(v); });  // a peer that had ended
  std::sort(micros.begin(), micros.end());
  const std::size_t n = micros.size();
  if (n == 0) return {};
  return {micros.front(), n % 2 ? micros[n / 2] : (micros[n / 2 - 1] + micros[n / 2]) / 2, processes};
}

struct Phase {
  Figures ours;
  Figures program;  // the program's core, the whole process
  Figures programBlocks;  // the same, per second over each block, as the peers are read
  std::vector<Figures> peers;  // per second, over each block
  Figures floor;
};

// Each reader's CPU time of each sample kept, in microseconds.
struct Samples {
  std::vector<double> ours, program, floor;
  std::vector<double> programBlocks;       // the program's CPU per second, one figure a block
  std::vector<std::vector<double>> peers;  // each peer's CPU per second, one figure a block; NaN once ended
  double oursProcesses = 0, programProcesses = 0, floorProcesses = 0;  // as of the last sample
  Phase phase() const {
    Phase p{figures(ours, oursProcesses), figures(program, programProcesses),
            figures(programBlocks, programProcesses), {}, figures(floor, floorProcesses)};
    for (const auto& peer : peers) p.peers.push_back(figures(peer, programProcesses));
    return p;
  }
  void add(const Samples& more) {
    const auto append = [](std::vector<double>& to, const std::vector<double>& from) {
      to.insert(to.end(), from.begin(), from.end());
    };
    append(ours, more.ours);
    append(program, more.program);
    append(floor, more.floor);
    append(programBlocks, more.programBlocks);
    peers.resize(std::max(peers.size(), more.peers.size()));
    for (std::size_t n = 0; n < more.peers.size(); ++n) append(peers[n], more.peers[n]);
    oursProcesses = more.oursProcesses;
    programProcesses = more.programProcesses;
    floorProcesses = more.floorProcesses;
  }
};

// The samples without and with newcomers at one rate, a block of each per round.
struct Churning {
  int perSecond = 0;
  Samples quiet, busy;
};

// Both readers, with what they have read so far: names, paths and applications are resolved
// once per process.
class Readers {
 public:
  Readers(Program& program, const std::vector<std::unique_ptr<Peer>>& peers) : program_(program), peers_(peers) {
    sampler_.sample();
    floor_.sample();
    program_.sample();
  }
  Readers(const Readers&) = delete;
  Readers& operator=(const Readers&) = delete;

  // The readers once a second each, a third of a second apart, so each meets the caches a 1 Hz
  // sampler meets rather than the ones its own previous sample left warm. The first `skip`
  // samples are taken but not kept.
  void paced(int skip, int samples, Samples& out) {
    constexpr auto gap = std::chrono::milliseconds(333);
    auto next = std::chrono::steady_clock::now();
    std::vector<double> peersFrom;
    double programFrom = 0;
    std::chrono::steady_clock::time_point from;
    for (int i = 0; i < skip + samples; ++i) {
      if (i == skip) {
        from = std::chrono::steady_clock::now();
        programFrom = program_.cpuMicros();
        peersFrom.clear();
        for (const auto& peer : peers_) peersFrom.push_back(peer->cpuMicros());
      }
      next += gap;
      std::this_thread::sleep_until(next);
      const double start = threadCpuMicros();
      const std::size_t kept = floor_.sample();
      const double read = threadCpuMicros();
      next += gap;
      std::this_thread::sleep_until(next);
      const double before = threadCpuMicros();
      auto sample = sampler_.sample();
      const double ours = threadCpuMicros() - before;
      const std::size_t processes = sample.procs.size();
      sampler_.reuse(std::move(sample.procs));  // as the program hands each list back
      next += gap;
      std::this_thread::sleep_until(next);
      const double programBefore = program_.cpuMicros();
      const std::size_t programProcesses = program_.sample();
      const double program = program_.cpuMicros() - programBefore;
      if (i < skip) continue;
      out.ours.push_back(ours);
      out.program.push_back(program);
      out.floor.push_back(read - start);
      out.oursProcesses = double(processes);
      out.programProcesses = double(programProcesses);
      out.floorProcesses = double(kept);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    if (seconds > 0) out.programBlocks.push_back((program_.cpuMicros() - programFrom) / seconds);
    out.peers.resize(peers_.size());
    // A peer that ended meanwhile has no figure: its clock stopped with it.
    for (std::size_t n = 0; n < peers_.size() && seconds > 0; ++n)
      out.peers[n].push_back(peers_[n]->running() ? (peers_[n]->cpuMicros() - peersFrom[n]) / seconds : NAN);
  }

 private:
  qel::AppRegistry apps_{qel::AppRegistry::environmentOptions(qel::Loc::code())};
  qel::ProcessSampler sampler_{{.apps = &apps_}};
  KeptRunTimes floor_;
  Program& program_;
  const std::vector<std::unique_ptr<Peer>>& peers_;
};

// CPU time per added process: the difference between two phases over the processes added.
std::pair<double, double> perAdded(const Figures& before, const Figures& after) {
  const double added = after.processes - before.processes;
  if (added <= 0) return {0, 0};
  return {(after.least - before.least) / added, (after.median - before.median) / added};
}

// CPU time per new process: the difference a second of newcomers makes to a sample.
std::pair<double, double> perNew(const Figures& steady, const Figures& churn, int perSecond) {
  return {(churn.least - steady.least) / perSecond, (churn.median - steady.median) / perSecond};
}

void row(const char* what, std::pair<double, double> v, const char* unit) {
  std::printf("  %-34s %8.2f %-3s %8.2f %s\n", what, v.first, unit, v.second, unit);
}

// The figure `share` of the way through sorted figures (0 the least, 1 the greatest).
double middle(const std::vector<double>& sorted, double share) {
  const double at = std::clamp(share * double(sorted.size() - 1), 0.0, double(sorted.size() - 1));
  return sorted[std::size_t(at + 0.5)];
}

// The median of figures taken apart from each other (blocks, rounds) and the range it lies in
// with 95 % confidence: of n independent figures the median lies between the ranks
// n/2 -/+ 0.98 sqrt(n), whatever their distribution; with few figures, between the least and the
// greatest. There must be some, and none may be missing.
struct MedianRange {
  double low = 0, median = 0, high = 0;
};

MedianRange medianRange(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const double wing = 0.98 * std::sqrt(double(v.size())) / double(std::max<std::size_t>(v.size() - 1, 1));
  return {middle(v, 0.5 - wing), middle(v, 0.5), middle(v, 0.5 + wing)};
}

// Per new process, round by round: the CPU a second over each block with newcomers less that
// over the block without them before it, over the newcomers a second. NaN where a figure is
// missing (a peer that had ended).
std::vector<double> perNewByRound(const std::vector<double>& quiet, const std::vector<double>& busy, int perSecond) {
  std::vector<double> rounds;
  for (std::size_t r = 0; r < std::min(quiet.size(), busy.size()); ++r)
    rounds.push_back((busy[r] - quiet[r]) / perSecond);
  return rounds;
}

// The program's cost per new process against a peer's in the same rounds, by the median of their
// ratios round by round and the range it is known to lie in: met where that range lies at or below
// 1, not met where it lies above. With `level`, level with the peer within its noise is met too:
// a range reaching no higher than the peer's own median may lie over its median. A round the peer
// had ended in is left out; one where its cost came out at or below zero gives no ratio, as noise.
std::string costAgainst(const std::vector<double>& ours, const std::vector<double>& theirs, const char* name,
                        bool level) {
  std::vector<double> ratios, peer;
  std::size_t belowZero = 0;
  for (std::size_t r = 0; r < std::min(ours.size(), theirs.size()); ++r) {
    if (std::isnan(ours[r]) || std::isnan(theirs[r])) continue;
    belowZero += theirs[r] <= 0;
    ratios.push_back(ours[r] / theirs[r]);
    peer.push_back(theirs[r]);
  }
  char said[320];
  if (ratios.size() < kFewestRounds) {
    std::snprintf(said, sizeof said, "can't tell: %zu rounds beside %s are too few", ratios.size(), name);
    return said;
  }
  if (belowZero > 0) {
    std::snprintf(said, sizeof said, "can't tell: %s's cost came out at or below zero in %zu of %zu rounds: noise",
                  name, belowZero, ratios.size());
    return said;
  }
  const MedianRange r = medianRange(ratios);
  const MedianRange p = medianRange(peer);
  const double allowed = level ? p.high / p.median : 1.0;
  const std::string who(name);
  const std::string word = r.high <= 1         ? "met: no dearer than " + who
                           : r.high <= allowed ? "met: level with " + who + " within its noise"
                           : r.low > allowed   ? "NOT MET: dearer than " + who
                                               : "can't tell against " + who;
  char own[120] = "";
  if (level) std::snprintf(own, sizeof own, "; %s's own median may lie up to %.2fx its median", name, allowed);
  std::snprintf(said, sizeof said, "%s (median ratio %.2f, known between %.2f and %.2f over %zu rounds%s)",
                word.c_str(), r.median, r.low, r.high, ratios.size(), own);
  return said;
}

// A reader's cost per added process over the floor's, sample by sample: each sample's cost
// above the median of the bench alone, over the floor's in the same round of samples. Their
// quartiles, and the ratios between which the median lies with 95 % confidence. Samples a second
// apart are not independent (what else the machine does drifts over minutes), so that range is
// taken over the blocks of `block` samples, each by its median (medianRange). Where they can't be
// had, `missing` says why: the floor's cost did not grow in some sample, or too few blocks were taken.
struct Ratios {
  double low = 0, median = 0, high = 0;  // quartiles
  double surelyAbove = 0, surelyBelow = 0;
  const char* missing = nullptr;
};

Ratios pairedRatios(const std::vector<double>& reader, const std::vector<double>& floor,
                                   double readerAlone, double floorAlone, std::size_t block) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min(reader.size(), floor.size()); ++i) {
    const double above = floor[i] - floorAlone;
    if (above <= 0) return {.missing = "the floor's cost did not grow in every sample"};
    ratios.push_back((reader[i] - readerAlone) / above);
  }
  if (block == 0 || ratios.size() < 8 * block) return {.missing = "fewer than 8 blocks of samples (--rounds)"};
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= ratios.size(); at += block)
    blocks.push_back(medianRange({ratios.begin() + long(at), ratios.begin() + long(at + block)}).median);
  const MedianRange range = medianRange(blocks);
  std::sort(ratios.begin(), ratios.end());
  return Ratios{middle(ratios, 0.25), middle(ratios, 0.5), middle(ratios, 0.75), range.low, range.high, nullptr};
}

// The median ratio against the target: met or not only where its whole interval says so.
std::string pairedVerdict(const Ratios& r, double target) {
  if (r.missing) return std::string("can't tell: ") + r.missing;
  if (r.surelyBelow <= target) return "met";
  if (r.surelyAbove > target) return "NOT MET";
  char why[160];
  std::snprintf(why, sizeof why, "can't tell: the median lies between %.2fx and %.2fx", r.surelyAbove,
                r.surelyBelow);
  return why;
}

// What a reader keeps: its descriptors and the kernel memory they pin.
struct Kept {
  double kib = 0;
  std::size_t descriptors = 0;
};

// What a reader made in this process keeps once it has sampled as it does at rest, by what
// letting it go frees: the median of three.
template <class Reader>
std::optional<Kept> keptIn(const KernelMemory& kernel) {
  std::vector<Kept> tries;
  for (int i = 0; i < 3; ++i) {
    const std::size_t before = descriptors(getpid());
    std::optional<double> with;
    Kept kept;
    {
      Reader reader;
      // Three samples: a newcomer keeps its file from its second, a sleeper its run time from its third.
      for (int n = 0; n < 3; ++n) reader.sample();
      kept.descriptors = descriptors(getpid()) - before;
      with = kernel.settled();
    }
    const auto without = kernel.settled();
    if (!with || !without) return std::nullopt;
    kept.kib = (*with - *without) / 1024;
    tries.push_back(kept);
  }
  std::sort(tries.begin(), tries.end(), [](const Kept& a, const Kept& b) { return a.kib < b.kib; });
  return tries[1];
}

// What a process keeps, by what its exit frees: all its kernel memory, its files' among it.
template <class Process>
std::optional<Kept> keptBy(Process& process, const KernelMemory& kernel) {
  Kept kept{.descriptors = descriptors(process.pid())};
  const auto with = kernel.settled();
  process.stop();
  const auto without = kernel.settled();
  if (!with || !without) return std::nullopt;
  kept.kib = (*with - *without) / 1024;
  return kept;
}

// The sampler as a reader of its own, as the floor is.
class SamplerAlone {
 public:
  std::size_t sample() {
    auto sample = sampler_.sample();
    const std::size_t n = sample.procs.size();
    sampler_.reuse(std::move(sample.procs));
    return n;
  }

 private:
  qel::AppRegistry apps_{qel::AppRegistry::environmentOptions(qel::Loc::code())};
  qel::ProcessSampler sampler_{{.apps = &apps_}};
};

void keptRow(const char* what, const std::optional<Kept>& kept, std::size_t processes) {
  if (!kept) {
    std::printf("  %-34s could not be read\n", what);
    return;
  }
  std::printf("  %-34s %8.0f KiB %6zu descriptors, %.2f a process\n", what, kept->kib, kept->descriptors,
              processes ? double(kept->descriptors) / double(processes) : 0.0);
}

// The readers per new process at one rate beside the floor's, and the whole program against each
// peer in the same rounds, with the verdict of them all: not met where any says so, can't tell
// where any can't.
void newcomerRows(const Churning& run, const std::vector<std::unique_ptr<Peer>>& peers) {
  const Phase steady = run.quiet.phase(), churning = run.busy.phase();
  std::printf("\n  with %d new processes a second:\n", run.perSecond);
  const auto floorNew = perNew(steady.floor, churning.floor, run.perSecond);
  row("per new process, ours", perNew(steady.ours, churning.ours, run.perSecond), "us");
  row("per new process, whole program", perNew(steady.program, churning.program, run.perSecond), "us");
  row("per new process, floor", floorNew, "us");
  // The same seconds as read by the other monitors, each figure a block's CPU per second: the
  // least of the program's single samples would be luckier than a least over blocks can be.
  if (!peers.empty())
    row("per new process, whole program, blocks", perNew(steady.programBlocks, churning.programBlocks, run.perSecond),
        "us");
  const auto program = perNewByRound(run.quiet.programBlocks, run.busy.programBlocks, run.perSecond);
  std::string verdict = peers.empty() ? "can't tell: no other monitor ran" : "met";
  for (std::size_t n = 0; n < peers.size() && n < steady.peers.size() && n < churning.peers.size(); ++n) {
    const std::string name = peers[n]->name();
    row(("per new process, " + name).c_str(), perNew(steady.peers[n], churning.peers[n], run.perSecond), "us");
    const bool level = name == "top" && run.perSecond == kLevelWithTopRate;
    const std::string said = costAgainst(program, perNewByRound(run.quiet.peers[n], run.busy.peers[n], run.perSecond),
                                         name.c_str(), level);
    std::printf("  per new process, whole program against %s: %s\n", name.c_str(), said.c_str());
    if (said.starts_with("NOT MET"))
      verdict = "NOT MET";
    else if (said.starts_with("can't tell") && verdict != "NOT MET")
      verdict = "can't tell";
  }
  std::printf("  per new process at %d a second, against the other monitors in the same seconds: %s\n", run.perSecond,
              verdict.c_str());
  if (floorNew.first < 0 || floorNew.second < 0)
    std::printf("  the floor's figure came out below zero: the figures per new process are noise\n");
}

void measure(const Settings& settings, int& argc, char** argv, bool isolated) {
  std::printf("%s\n", isolated ? "In a pid namespace of its own: only the bench's own processes are listed."
                               : "No pid namespace could be made (it needs root): the whole machine is listed, and "
                                 "other programs' new processes add to every figure.");
  Churn churn;
  Program program;
  if (!churn.started() || !program.started()) {
    std::printf("no process to start newcomers or to run the program's core could be made\n");
    return;
  }
  std::vector<std::unique_ptr<Peer>> peers;
  if (auto top = Peer::top()) peers.push_back(std::move(top));
  if (auto btop = Peer::btop()) peers.push_back(std::move(btop));
  std::printf("beside them:");
  for (const auto& peer : peers) std::printf(" %s", peer->name());
  std::printf("%s\n", peers.empty() ? " no other monitor (install top and btop)" : ", each refreshing once a second");
  std::printf("paced at 1 Hz, %d samples of each reader: the bench alone\n", 2 * settings.samples);
  std::fflush(stdout);
  Phase alone;
  {
    Readers readers(program, peers);
    Samples samples;
    readers.paced(0, 2 * settings.samples, samples);
    alone = samples.phase();
  }
  const auto sleepers = startSleepers(settings.sleepers);
  std::printf("%zu sleeping child processes started\n", sleepers.size());
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<Churning> runs;
  Samples quiet;
  {
    Readers readers(program, peers);
    for (const int perSecond : settings.newPerSecond) {
      std::printf("paced at 1 Hz, %d rounds of %d samples of each reader with the sleeping processes, without and "
                  "with %d new processes a second\n",
                  settings.rounds, settings.samples, perSecond);
      std::fflush(stdout);
      Churning run{.perSecond = perSecond};
      churn.perSecond(perSecond);
      for (int round = 0; round < settings.rounds; ++round) {
        churn.spawn(false);
        churn.waitForNone();
        readers.paced(1, settings.samples, run.quiet);
        churn.spawn(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the newcomers reach their steady number
        readers.paced(1, settings.samples, run.busy);
      }
      churn.spawn(false);
      quiet.add(run.quiet);
      runs.push_back(std::move(run));
    }
  }
  churn.waitForNone();
  const Phase steady = quiet.phase();

  // What each reader keeps with the sleeping processes, read before they end.
  const KernelMemory kernel;
  const auto floorKept = keptIn<KeptRunTimes>(kernel);
  const auto samplerKept = keptIn<SamplerAlone>(kernel);
  const auto programKept = keptBy(program, kernel);
  std::vector<std::optional<Kept>> peersKept;
  for (const auto& peer : peers) peersKept.push_back(peer->running() ? keptBy(*peer, kernel) : std::nullopt);
  stop(sleepers);

  for (const auto& peer : peers)
    if (peer->ended())
      std::printf("%s ended while measured: it has no figures from then on, and is compared over the rounds before\n",
                  peer->name());
  std::printf("\nCPU per sample, least / median (processes read):\n");
  const auto phaseRow = [](const char* what, const Phase& p) {
    std::printf("  %-16s ours %7.0f / %7.0f us (%5.0f)   whole program %7.0f / %7.0f us (%5.0f)   floor %7.0f / "
                "%7.0f us (%5.0f)\n",
                what, p.ours.least, p.ours.median, p.ours.processes, p.program.least, p.program.median,
                p.program.processes, p.floor.least, p.floor.median, p.floor.processes);
  };
  phaseRow("the bench alone", alone);
  phaseRow("with sleepers", steady);
  for (const auto& run : runs) {
    const std::string what = "with " + std::to_string(run.perSecond) + " new/s";
    phaseRow(what.c_str(), run.busy.phase());
  }

  std::printf("\n  %-34s %12s %12s\n", "", "least", "median");
  const auto ours = perAdded(alone.ours, steady.ours), floor = perAdded(alone.floor, steady.floor);
  const auto whole = perAdded(alone.program, steady.program);
  row("per added process, ours", ours, "us");
  row("per added process, whole program", whole, "us");
  row("per added process, floor", floor, "us");
  if (floor.first > 0 && floor.second > 0) {
    row("ours / floor", {ours.first / floor.first, ours.second / floor.second}, "x");
    row("whole program / floor", {whole.first / floor.first, whole.second / floor.second}, "x");
  }
  const struct {
    const char* what;
    const std::vector<double>& samples;
    double alone;
  } againstFloor[] = {{"ours", quiet.ours, alone.ours.median}, {"whole program", quiet.program, alone.program.median}};
  for (const auto& reader : againstFloor) {
    const auto q = pairedRatios(reader.samples, quiet.floor, reader.alone, alone.floor.median,
                                  std::size_t(settings.samples));
    if (!q.missing)
      std::printf("  %-34s %8.2f x   %6.2f x   %6.2f x (quartiles, sample by sample; median %.2f-%.2f by blocks)\n",
                  (std::string(reader.what) + " / floor").c_str(), q.low, q.median, q.high, q.surelyAbove,
                  q.surelyBelow);
    std::printf("  per added process, %s: target at most %.1fx the floor: %s\n", reader.what, kTargetOverFloor,
                pairedVerdict(q, kTargetOverFloor).c_str());
  }
  for (std::size_t n = 0; n < peers.size() && n < alone.peers.size() && n < steady.peers.size(); ++n)
    row(("per added process, " + std::string(peers[n]->name())).c_str(), perAdded(alone.peers[n], steady.peers[n]),
        "us");
  for (const auto& run : runs) newcomerRows(run, peers);

  const std::size_t processes = std::size_t(steady.floor.processes);
  std::printf("\nKept open with %zu processes, and the kernel memory that pins (from %s):\n", processes,
              kernel.source());
  keptRow("floor, what closing its files frees", floorKept, processes);
  keptRow("ours, what closing its files frees", samplerKept, processes);
  keptRow("whole program, freed at its exit", programKept, processes);
  for (std::size_t n = 0; n < peers.size(); ++n)
    keptRow((std::string(peers[n]->name()) + ", freed at its exit").c_str(), peersKept[n], processes);

  // Each as far as it was run (a filter may leave some out).
  const auto perProcess = [&](const char* name) {
    const auto it = reporter.microsPerProcess.find(name);
    return it == reporter.microsPerProcess.end() ? 0.0 : it->second;
  };
  const double sampled = perProcess("sampler");
  if (sampled > 0) {
    std::printf("\nBack to back, CPU per process per sample: ours %.2f us\n", sampled);
    const struct {
      const char* name;
      const char* what;
    } others[] = {{"keptRunTimes", "floor, a kept schedstat each:                     "},
                  {"naive", "naive, open/read/close of every stat file:        "},
                  {"naiveStatAndIo", "naive, open/read/close of every stat and io file: "}};
    for (const auto& other : others)
      if (const double theirs = perProcess(other.name); theirs > 0)
        std::printf("  %s%.2f us, theirs / ours %.2fx\n", other.what, theirs, theirs / sampled);
  }
  benchmark::Shutdown();
}

// Runs `measure` as pid 1 of a new pid namespace with its own /proc; false when none can be made.
bool measureIsolated(const Settings& settings, int& argc, char** argv) {
  std::fflush(stdout);
  const pid_t outer = fork();
  if (outer < 0) return false;
  if (outer == 0) {
    if (unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) _exit(77);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    const pid_t init = fork();
    if (init == 0) {
      if (mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) _exit(77);
      measure(settings, argc, argv, true);
      std::fflush(stdout);
      _exit(0);
    }
    int status = 0;
    if (init < 0 || waitpid(init, &status, 0) < 0) _exit(1);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  }
  int status = 0;
  waitpid(outer, &status, 0);
  return !(WIFEXITED(status) && WEXITSTATUS(status) == 77);
}

// Takes "--name=N[,N...]" out of the arguments into `values`.
void takeOption(int& argc, char** argv, const char* name, std::vector<int>& values) {
  const std::size_t length = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, length) != 0 || argv[i][length] != '=') continue;
    values.clear();
    for (const char* at = argv[i] + length + 1; *at; ++at) {
      values.push_back(std::max(1, std::atoi(at)));
      at = std::strchr(at, ',');
      if (!at) break;
    }
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return;
  }
}

void takeOption(int& argc, char** argv, const char* name, int& value) {
  std::vector<int> values{value};
  takeOption(argc, argv, name, values);
  value = values.empty() ? value : values.front();
}

}  // namespace

int main(int argc, char** argv) {
  qel::raiseOpenFileLimit();
  Settings settings;
  takeOption(argc, argv, "--samples", settings.samples);
  takeOption(argc, argv, "--rounds", settings.rounds);
  takeOption(argc, argv, "--sleepers", settings.sleepers);
  takeOption(argc, argv, "--new-per-second", settings.newPerSecond);
  if (!measureIsolated(settings, argc, argv)) measure(settings, argc, argv, false);
  return 0;
}
