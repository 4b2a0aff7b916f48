// Which display the desktop program opens on, decided before Qt would abort for want of one.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "Qel/App/DisplayReach.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/XSession.hpp"

using namespace qel;

namespace {

// X answers only on ":0", a compositor only at "/run/wayland-0".
DisplayProbes probes(std::set<std::string> plugins = {"xcb", "wayland", "offscreen"}) {
  return {.plugins = std::move(plugins),
          .x = [](const std::string& d) { return d == ":0" ? "" : "dead " + d; },
          .wayland = [](const std::string& p) { return p == "/run/wayland-0" ? "" : "dead " + p; }};
}

}  // namespace

TEST(DisplayReach, takesTheFirstPlatformQtWouldTryThatCanBeReached) {
  struct Case {
    const char* what;
    DisplayEnv env;
    std::set<std::string> plugins;
    std::string platform;
    std::size_t tried;
  } cases[] = {
      {"X only", {.display = ":0"}, {"xcb"}, "xcb", 1},
      {"Wayland session", {.sessionType = "wayland", .display = ":0", .waylandDisplay = "wayland-0", .runtimeDir = "/run"},
       {"xcb", "wayland"}, "wayland", 1},
      {"no Wayland plugin falls back to X",
       {.sessionType = "wayland", .display = ":0", .waylandDisplay = "wayland-0", .runtimeDir = "/run"}, {"xcb"}, "xcb", 2},
      {"GNOME prefers X", {.sessionType = "wayland", .currentDesktop = "ubuntu:GNOME", .display = ":0", .runtimeDir = "/run"},
       {"xcb", "wayland"}, "xcb", 1},
      {"a compositor without a session is tried after X",
       {.display = ":9", .waylandDisplay = "/run/wayland-0"}, {"xcb", "wayland"}, "wayland", 2},
      {"the user's list, in its order", {.qpaPlatform = "offscreen;xcb"}, {"xcb", "offscreen"}, "offscreen", 1},
      {"options after the name", {.qpaPlatform = "wayland:foo;xcb", .display = ":0"}, {"xcb", "wayland"}, "xcb", 2},
      {"plugins that can't be listed are not held against Qt", {.display = ":0"}, {}, "xcb", 1},
  };
  for (const auto& c : cases) {
    const auto choice = chooseDisplay(c.env, probes(c.plugins));
    EXPECT_EQ(choice.platform, c.platform) << c.what;
    EXPECT_EQ(choice.tried.size(), c.tried) << c.what;
  }
}

TEST(DisplayReach, whenNothingAnswersSaysWhatWasTriedOnOneLine) {
  const auto choice = chooseDisplay({.display = ":97", .waylandDisplay = "wayland-0", .runtimeDir = "/tmp/r"}, probes({"xcb"}));
  EXPECT_EQ(choice.platform, "");
  EXPECT_EQ(noDisplayMessage(choice),
            "qel: no display to show the window on (xcb: dead :97; wayland: Qt's wayland plugin is not installed); "
            "qel --sample works without one");

  EXPECT_EQ(chooseDisplay({}, probes()).tried.at(0).problem, "DISPLAY is not set");
  EXPECT_EQ(chooseDisplay({.qpaPlatform = "wayland"}, probes()).tried.at(0).problem, "XDG_RUNTIME_DIR is not set");
  EXPECT_EQ(chooseDisplay({.qpaPlatform = "wayland", .runtimeDir = "/x"}, probes()).tried.at(0).problem, "dead /x/wayland-0");
}

// The real probes against names that lead nowhere and a socket of the test's own.
TEST(DisplayReach, probesAnswerOnlyWhereSomethingListens) {
  qel::test::TempDir dir;
  EXPECT_NE(reachX((dir / "nothing").string() + ":0"), "");
  EXPECT_NE(reachX("not a display"), "");
  const std::string path = (dir / "wayland-7").string();
  EXPECT_NE(reachWaylandSocket(path), "");

  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(fd, 1), 0);
  EXPECT_EQ(reachWaylandSocket(path), "");
  ::close(fd);
  EXPECT_NE(reachWaylandSocket(std::string(200, 'x')), "");  // longer than a socket's name
}

// A lone server resets when the probe leaves and refuses whoever connects meanwhile: Qt's own
// connection right after the probe failed about one start in twenty, with Qt's abort.
TEST(DisplayReach, aDisplayThatAnswersStillAnswersTheConnectionAfterTheProbe) {
  if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
  qel::test::VirtualScreen screen("640x480x24", /*resets=*/true);
  ASSERT_FALSE(screen.display.empty()) << "Xvfb did not start";
  int refused = 0;
  for (int start = 0; start < 150; ++start) {
    // Waits out the reset that letting go of the last probe began.
    bool answered = false;
    for (int wait = 0; wait < 200 && !answered; ++wait) {
      answered = reachX(screen.display).empty();
      if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(answered);
    int number = 0;
    xcb_connection_t* qt = xcb_connect(screen.display.c_str(), &number);
    refused += xcb_connection_has_error(qt) != 0;
    xcb_disconnect(qt);
    letGoOfProbedDisplay();
  }
  EXPECT_EQ(refused, 0);
}
