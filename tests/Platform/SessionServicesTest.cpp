#include <gtest/gtest.h>

#include "Qel/Platform/Desktop/SessionServices.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;

TEST(SessionServices, aServiceUnitIsNoApplicationTheUserOpened) {
  const std::pair<std::string_view, bool> rows[] = {
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/xdg-desktop-portal-gtk.service\n", true},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/dbus-:1.2-org.gnome.Nautilus@0.service\n", true},
      {"0::/user.slice/user-1000.slice/user@1000.service/session.slice/dbus.service/sub\n", true},
      {"0::/system.slice/cups.service\n", true},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-firefox-4242.scope\n", false},
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.kde.dolphin@1f2e.service\n", false},
      {"0::/user.slice/user-1000.slice/session-2.scope\n", false},
      {"0::/user.slice/user-1000.slice/user@1000.service/init.scope\n", false},
      {"12:pids:/\n1:name=systemd:/user.slice/user@1000.service/tracker-miner.service\n0::/\n", true},
      {"1:name=systemd:/user.slice/user@1000.service/app.slice/app-code-1.scope\n", false},
      {"0::/\n", false},
      {"", false},
  };
  for (const auto& [cgroup, service] : rows) EXPECT_EQ(isServiceCgroup(cgroup), service) << cgroup;

  test::TempDir dir;
  dir.write("proc/40/cgroup", std::string(rows[0].first));
  EXPECT_EQ(readServiceCgroup(SysRoot{dir.path()}, 40), true);
  EXPECT_EQ(readServiceCgroup(SysRoot{dir.path()}, 41), std::nullopt);  // gone

  EXPECT_TRUE(isMessageBus("/usr/bin/dbus-daemon", "dbus-daemon"));
  EXPECT_TRUE(isMessageBus("", "dbus-daemon"));
  EXPECT_TRUE(isMessageBus("/usr/bin/dbus-broker-launch", "dbus-broker-lau"));
  EXPECT_TRUE(isMessageBus("/usr/bin/dbus-broker (deleted)", "dbus-broker"));
  EXPECT_FALSE(isMessageBus("/usr/bin/dbus-daemon-helper", "dbus-daemon"));
}

TEST(SessionServices, theBusesEnvironmentMarksWhatItStarted) {
  using namespace std::string_literals;
  const std::string bus = "unix:path=/run/user/1000/bus,guid=2f4d";
  const std::pair<std::string, bool> rows[] = {
      {"HOME=/home/u\0DBUS_STARTER_BUS_TYPE=session\0DBUS_STARTER_ADDRESS=unix:path=/tmp/x\0"s, true},
      {"DBUS_STARTER_ADDRESS="s + bus + "\0"s, true},  // a bus configured without a type
      {"DBUS_STARTER_ADDRESS="s + bus + "x\0"s, false},
      {"DBUS_STARTER_BUS_TYPE=system\0"s, false},
      {"DBUS_STARTER_BUS_TYPE=sessionx\0XDBUS_STARTER_BUS_TYPE=session\0"s, false},
      {"DBUS_SESSION_BUS_ADDRESS="s + bus + "\0"s, false},  // every program of the session has it
      // Launched as an application, whatever it inherited; a mark for another pid is inherited too.
      {"DBUS_STARTER_BUS_TYPE=session\0GIO_LAUNCHED_DESKTOP_FILE_PID=77\0"s, false},
      {"DBUS_STARTER_BUS_TYPE=session\0GIO_LAUNCHED_DESKTOP_FILE_PID=770\0"s, true},
      {"DBUS_STARTER_BUS_TYPE=session"s, true},  // cut short
      {""s, false},
  };
  for (const auto& [environ, started] : rows) EXPECT_EQ(isBusStartedEnviron(environ, 77, bus), started) << environ;
  EXPECT_FALSE(isBusStartedEnviron("DBUS_STARTER_ADDRESS=\0"s, 77, ""));  // the session's address unknown

  test::TempDir dir;
  dir.write("proc/77/environ", rows[0].first);
  dir.write("proc/78/environ", rows[5].first);
  EXPECT_EQ(readBusStarted(SysRoot{dir.path()}, 77, bus), true);
  EXPECT_EQ(readBusStarted(SysRoot{dir.path()}, 78, bus), false);
  EXPECT_EQ(readBusStarted(SysRoot{dir.path()}, 79, bus), std::nullopt);  // another user's, or gone
}
