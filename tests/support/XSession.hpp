#pragma once
// What a run of the real program on a virtual X server needs: the server, and the environment
// that gives the program that display, a bus and a home of its own.
#include <sys/stat.h>
#include <sys/wait.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Qel/Kit/Style/Palette.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/DBusMock.hpp"
#include "tests/support/TempDir.hpp"

namespace qel::test {

using Env = std::map<std::string, std::string>;

// The whole output of a short command, or nothing when it fails.
inline std::optional<std::string> commandOutput(const std::vector<std::string>& argv, const Env& env) {
  using namespace std::chrono_literals;
  ChildProcess child(argv, env);
  std::string all;
  while (auto line = child.readLine(5s)) all += *line + "\n";
  const int status = child.stop(0);  // it has closed its output: reap it
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return all;
}

// Whether a sheet comes to lie over the program's main window (the visible window named "Qel")
// within `seconds`: the corner of its foot, the overview's bare ground while nothing lies over
// it, darkens to the scrim's shade of that ground. A sheet is drawn inside its window, so from
// outside it can't be told which one lies there: a run asks for one only.
inline bool sheetAppearsOverTheWindow(const Env& env, int seconds = 15) {
  using namespace std::chrono_literals;
  const auto shot = std::filesystem::path(QEL_ARTIFACTS) / "sheet-over-the-window.png";
  std::filesystem::create_directories(shot.parent_path());
  const AdaptiveColor ground = Palette::overviewGround();
  const auto dimmedGround = [&](const QColor& corner) {
    for (const bool light : {true, false}) {
      const QColor scrim = Palette::scrimIn(light);
      const QColor bare = light ? ground.forLight() : ground.forDark();
      const auto under = [&](int c, int s) { return c * (1 - scrim.alphaF()) + s * scrim.alphaF(); };
      if (std::abs(corner.red() - under(bare.red(), scrim.red())) <= 2 &&
          std::abs(corner.green() - under(bare.green(), scrim.green())) <= 2 &&
          std::abs(corner.blue() - under(bare.blue(), scrim.blue())) <= 2)
        return true;
    }
    return false;
  };
  for (int attempt = 0; attempt < seconds * 5; ++attempt) {
    // Of the program's windows of that name (the tray's icon may be one), the main window.
    if (const auto ids = commandOutput({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", "^Qel$"}, env)) {
      std::size_t from = 0;
      for (std::size_t end; (end = ids->find('\n', from)) != std::string::npos; from = end + 1) {
        if (!commandOutput({QEL_SCREEN_GRAB, shot.string(), ids->substr(from, end - from)}, env)) continue;
        const QImage picture(QString::fromStdString(shot.string()));
        if (picture.width() > 20 && picture.height() > 20 &&
            dimmedGround(picture.pixelColor(picture.width() - 10, picture.height() - 10)))
          return true;
      }
    }
    std::this_thread::sleep_for(200ms);
  }
  return false;
}

// An Xvfb screen of `size` ("1280x800x24"); `display` is empty when it did not start. Unless
// `resets`, it doesn't reset when its last client leaves: a server refuses connections while it
// resets, so a tool's query just after another's would fail now and then.
struct VirtualScreen {
  explicit VirtualScreen(const char* size, bool resets = false) : server(command(size, resets)) {
    using namespace std::chrono_literals;
    if (auto number = server.readLine(20s); number && !number->empty()) display = ":" + *number;
  }
  static std::vector<std::string> command(const char* size, bool resets) {
    std::vector<std::string> args{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"};
    if (!resets) args.push_back("-noreset");
    return args;
  }
  ChildProcess server;
  std::string display;
};

// A virtual screen of `size` and a bus of the run's own (its address for both of the program's
// buses); `problem` says what did not start, and is empty when both did.
struct DesktopSession {
  explicit DesktopSession(const char* size) : screen(size), bus(privateBusCommand(busDir)) {
    using namespace std::chrono_literals;
    if (screen.display.empty()) {
      problem = "Xvfb did not start";
    } else if (auto line = bus.readLine(10s); line && !line->empty()) {
      address = *line;
    } else {
      problem = "dbus-daemon did not start";
    }
  }
  VirtualScreen screen;
  TempDir busDir;  // the bus's configuration and socket
  ChildProcess bus;
  std::string address;
  std::string problem;
};

// The program's environment on `display` with `busAddress` as both its buses, and fresh XDG
// folders under `home`.
inline Env programEnv(const std::string& display, const std::string& busAddress, const TempDir& home) {
  std::filesystem::create_directories(home / "run");
  ::chmod((home / "run").c_str(), 0700);
  return {{"DISPLAY", display},
          {"QT_QPA_PLATFORM", "xcb"},
          {"DBUS_SESSION_BUS_ADDRESS", busAddress},
          {"DBUS_SYSTEM_BUS_ADDRESS", busAddress},
          {"XDG_RUNTIME_DIR", (home / "run").string()},
          {"XDG_DATA_HOME", (home / "data").string()},
          {"XDG_CONFIG_HOME", (home / "config").string()},
          {"HOME", home.path().string()},
          // The X keyboard library copies with strndup from buffers that are not terminated,
          // which the strict string checks take for an overflow.
          {"ASAN_OPTIONS", "detect_leaks=1:strict_string_checks=0"}};
}

}  // namespace qel::test
