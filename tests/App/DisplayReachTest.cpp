// Which display the desktop program opens on, decided before Qt would abort for want of one.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "Qel/App/DisplayReach.hpp"
#include "tests/support/TempDir.hpp"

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
