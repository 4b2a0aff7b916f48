#include <gtest/gtest.h>

#include "Qel/History/MemSuggestion.hpp"

using namespace qel;
using namespace std::chrono_literals;

namespace {

constexpr std::uint64_t MiB = 1ull << 20;
const Date launch = Date{} + 24h * 20000;

std::string key(const std::string& app) { return "/usr/share/applications/" + app + ".desktop"; }

ProcInfo proc(std::int32_t pid, const std::string& app, std::uint64_t mem) {
  return {.pid = pid, .name = app, .path = "/usr/bin/" + app, .mem = mem, .appKey = key(app)};
}

struct Advice {
  std::vector<ProcInfo> procs;
  std::vector<Finding> findings;
  std::optional<std::string> front;
  std::map<std::string, Date> lastFront;
  Date now = launch + 3h;
  std::function<bool(const std::string&)> shown;
  std::function<bool(const ProcInfo&)> service;
  std::vector<MemSuggestion> suggested() const {
    return memorySuggestions({.procs = procs, .findings = findings, .frontKey = front, .lastFront = lastFront,
                              .launch = launch, .now = now, .ownPID = 1,
                              .appName = [](const std::string& k) { return k.substr(24, k.size() - 32); },
                              .shownApp = shown, .startedAsService = service});
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& s : suggested()) out.push_back(s.name);
    return out;
  }
  std::vector<std::uint64_t> bytes() const {
    std::vector<std::uint64_t> out;
    for (const auto& s : suggested()) out.push_back(s.bytes);
    return out;
  }
};

}  // namespace

TEST(MemoryAdvice, turnsOnAtSixtyAndOffBelowFifty) {
  bool on = false;
  const std::vector<std::pair<double, bool>> steps{{55, false}, {60, true}, {55, true}, {50, true}, {49.9, false}, {55, false}};
  for (const auto& [pressure, expected] : steps) {
    on = adviceWanted(pressure, on);
    EXPECT_EQ(on, expected) << pressure;
  }
}

TEST(MemoryAdvice, suggestsIdleAppsWorthQuittingButNeverTheFrontOne) {
  Advice a;
  a.procs = {proc(10, "front", 4000 * MiB), proc(11, "edge", 300 * MiB), proc(12, "under", 300 * MiB - 1),
             proc(13, "helped", 200 * MiB), proc(14, "helped", 150 * MiB), proc(15, "plain", 900 * MiB),
             proc(1, "self", 900 * MiB)};
  a.procs.push_back({.pid = 16, .name = "sys", .mem = 900 * MiB, .isSystem = true, .appKey = key("sys")});
  a.procs.push_back({.pid = 17, .name = "tool", .path = "/usr/bin/tool", .mem = 900 * MiB, .appKey = "/usr/bin/tool"});
  a.front = key("front");
  EXPECT_EQ(a.names(), (std::vector<std::string>{"plain", "helped", "edge"}));
  a.front.reset();
  EXPECT_EQ(a.names(), (std::vector<std::string>{"front", "plain", "helped"}));
}

TEST(MemoryAdvice, idleAppsAndGrowingOnesRankFirst) {
  Advice a;
  a.now = launch + 5h;
  a.procs = {proc(10, "busy", 1000 * MiB), proc(11, "idle", 800 * MiB), proc(12, "leaky", 500 * MiB)};
  a.lastFront = {{key("busy"), a.now - 10min}, {key("idle"), a.now - 2h}, {key("leaky"), a.now - 1h}};
  EXPECT_EQ(a.names(), (std::vector<std::string>{"idle", "busy", "leaky"}));  // 2.4 GB, 1.17 GB, 1.0 GB
  a.findings = {{.id = "leak-12", .pid = 12, .facts = {.isMemory = true}}};
  EXPECT_EQ(a.names(), (std::vector<std::string>{"idle", "leaky", "busy"}));  // the leak weighs 1.5 GB
}

TEST(MemoryAdvice, idleTexts) {
  const std::vector<std::tuple<std::optional<Date>, Date, std::string>> cases{
      {std::nullopt, launch + 30s, "not used since Qel started"},
      {std::nullopt, launch + 59min, "unused for at least 59 min"},
      {std::nullopt, launch + 90min, "unused for at least 1 h"},
      {launch, launch + 59s, "used just now"},
      {launch, launch + 60s, "unused for 1 min"},
      {launch, launch + 7200s, "unused for 2 h"},
  };
  for (const auto& [last, now, text] : cases) EXPECT_EQ(idleText(last, launch, now), text);
}

TEST(MemoryAdvice, neverOffersWhatTheSessionRunsForEveryApp) {
  // A portal holds 340 MB over nine processes; quitting it would break every app's file dialogs.
  Advice a;
  for (int i = 0; i < 9; ++i) a.procs.push_back(proc(20 + i, "portal", 38 * MiB));
  a.procs.push_back(proc(30, "files", 600 * MiB));   // opened by the bus to answer another program
  a.procs.push_back(proc(31, "editor", 400 * MiB));  // opened by the user
  a.procs.push_back(proc(32, "editor", 100 * MiB));
  // The desktop's panel, its plugins under the panel's entry: summed over a user's sessions.
  a.procs.push_back(proc(33, "xfce4-panel", 90 * MiB));
  for (int i = 0; i < 4; ++i)
    a.procs.push_back({.pid = 40 + i, .name = "wrapper-2.0", .mem = 80 * MiB, .appKey = key("xfce4-panel")});
  EXPECT_EQ(a.names(), (std::vector<std::string>{"files", "editor", "portal"}));
  a.shown = [](const std::string& k) { return k != key("portal"); };
  a.service = [](const ProcInfo& p) { return p.pid == 30; };
  EXPECT_EQ(a.names(), std::vector<std::string>{"editor"});
  a.service = [](const ProcInfo& p) { return p.pid == 32; };  // only that process of the app
  EXPECT_EQ(a.names(), (std::vector<std::string>{"files", "editor"}));
  EXPECT_EQ(a.bytes(), (std::vector<std::uint64_t>{600 * MiB, 400 * MiB}));
}

TEST(MemoryAdvice, namesTheProgramThatIsNoAppWhereSuchProgramsHoldMostMemory) {
  const auto program = [](std::int32_t pid, const char* name, std::uint64_t mem) {
    return ProcInfo{.pid = pid, .name = name, .path = std::string("/usr/bin/") + name, .mem = mem,
                    .appKey = std::string("/usr/bin/") + name};
  };
  // Two scripts beside the app in front, the system's services and the desktop's own shell.
  std::vector<ProcInfo> procs = {program(10, "python3.11", 7800 * MiB), program(11, "python3.11", 3800 * MiB),
                                 proc(12, "front", 1500 * MiB), program(13, "gnome-shell", 900 * MiB),
                                 program(14, "bash", 8 * MiB)};
  procs.push_back({.pid = 15, .name = "Xorg", .mem = 1000 * MiB, .isSystem = true});
  EXPECT_EQ(programHoldingMost(procs, 1), "python3.11");

  // Processes of one name count together: two of 3 GB outweigh one of 5 GB.
  procs.push_back(program(16, "node", 3000 * MiB));
  procs.push_back(program(17, "node", 3000 * MiB));
  procs.push_back(program(18, "java", 5000 * MiB));
  procs[0].mem = procs[1].mem = 1000 * MiB;
  EXPECT_EQ(programHoldingMost(procs, 1), "node");

  // Where apps, the desktop and the system hold as much, nothing is named; Qel itself counts for neither.
  procs = {program(10, "python3.11", 3400 * MiB), proc(12, "front", 1500 * MiB), program(13, "gnome-shell", 900 * MiB),
           program(20, "qel", 9000 * MiB)};
  procs.push_back({.pid = 15, .name = "Xorg", .mem = 1000 * MiB, .isSystem = true});
  EXPECT_EQ(programHoldingMost(procs, 20), std::nullopt);
  procs[0].mem += 1;
  EXPECT_EQ(programHoldingMost(procs, 20), "python3.11");
  EXPECT_EQ(programHoldingMost({}, 1), std::nullopt);
}
