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
  EXPECT_FALSE(isMessageBus("/usr/bin/dbus-daemon-helper", "dbus-daemon"));
}
