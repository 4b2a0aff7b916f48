// Which app a process is slowed or paused with: its own, else that of whatever started it.
#include <gtest/gtest.h>

#include "Qel/Store/TamingApps.hpp"

using namespace qel;

namespace {

const std::string kTerminal = "/usr/share/applications/xterm.desktop";
const std::string kBrowser = "/usr/share/applications/firefox.desktop";

ProcInfo proc(std::int32_t pid, std::int32_t ppid, std::uint64_t start, const std::string& appKey,
              const std::string& path = "/usr/bin/bash") {
  return {.pid = pid, .name = path.substr(path.rfind('/') + 1), .path = path, .appKey = appKey, .ppid = ppid,
          .startTime = start};
}

ProcInfo someoneElses(ProcInfo p) {
  p.isSystem = true;
  return p;
}

}  // namespace

TEST(TamingApps, aProcessBelongsToItsOwnAppElseToTheAppThatStartedIt) {
  const std::int32_t self = 900;
  const std::vector<ProcInfo> procs{
      // Listed before its parents: the walk does not depend on the order.
      proc(104, 103, 40, "/usr/bin/yes", "/usr/bin/yes"),
      proc(100, 1, 10, kTerminal, "/usr/bin/xterm"),
      proc(103, 101, 30, "/usr/bin/bash"),
      proc(101, 100, 20, "/usr/bin/bash"),
      // Another app the shell started is its own, and so is what that one starts.
      proc(105, 101, 50, kBrowser, "/usr/lib/firefox/firefox"),
      proc(106, 105, 60, "/usr/bin/helper"),
      // Another user's process inside the terminal is part of it (the rule can't reach it).
      someoneElses(proc(107, 101, 70, "/usr/bin/sudo", "/usr/bin/sudo")),
      someoneElses(proc(108, 107, 80, "/usr/bin/bash")),
      // An older start than its "parent": the pid was taken by a later process.
      proc(109, 110, 5, "/usr/bin/bash"),
      proc(110, 100, 90, "/usr/bin/bash"),
      // The program itself and what it runs are nobody's, whoever started it.
      proc(self, 101, 100, kTerminal, "/usr/bin/qel"),
      proc(901, self, 110, "/usr/bin/lsof", "/usr/bin/lsof"),
      // Neither the system's nor the desktop's own application owns what it starts.
      someoneElses(proc(200, 1, 1, kBrowser, "/usr/lib/firefox/firefox")),
      proc(201, 200, 2, "/usr/bin/bash"),
      proc(300, 1, 1, kTerminal, "/usr/bin/gnome-shell"),
      proc(301, 300, 2, "/usr/bin/bash"),
      // Links that run in a circle, or to the process itself, lead nowhere.
      proc(400, 401, 7, "/usr/bin/a"),
      proc(401, 400, 7, "/usr/bin/b"),
      proc(402, 402, 7, "/usr/bin/c"),
  };
  const auto apps = tamingApps(procs, self);
  const std::unordered_map<std::int32_t, std::string> want{
      {100, kTerminal}, {101, kTerminal}, {103, kTerminal}, {104, kTerminal}, {105, kBrowser},  {106, kBrowser},
      {107, kTerminal}, {108, kTerminal}, {110, kTerminal},
  };
  EXPECT_EQ(apps, want);
  EXPECT_TRUE(tamingApps({}, self).empty());
}
