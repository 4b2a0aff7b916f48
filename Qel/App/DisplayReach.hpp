#pragma once
// Which window system the desktop program can open its windows on, found before QApplication is
// made: Qt stops the program with a core dump (and a misleading hint to reinstall) when none of
// the platforms it tries can reach a display, so we try them first and say plainly what failed.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qel {

// The variables Qt and the display libraries choose by.
struct DisplayEnv {
  std::string qpaPlatform, sessionType, currentDesktop, display, waylandDisplay, runtimeDir;
  static DisplayEnv current();
};

// How each kind of display is reached; each answers an empty string when it can be, else why not.
struct DisplayProbes {
  std::set<std::string> plugins;  // the keys of Qt's installed platform plugins ("xcb", "wayland", …)
  std::function<std::string(const std::string& display)> x;
  std::function<std::string(const std::string& socketPath)> wayland;
  static DisplayProbes machine();
};

struct DisplayTry {
  std::string platform, problem;  // problem empty: reachable
};

struct DisplayChoice {
  std::string platform;  // for Qt's -platform option; empty when no display can be reached
  std::vector<DisplayTry> tried;
};

// Tries the platforms in the order Qt would (QT_QPA_PLATFORM's list where set) and takes the first
// that can be reached, adding Wayland where a compositor is announced but Qt would not try it.
DisplayChoice chooseDisplay(const DisplayEnv& env, const DisplayProbes& probes);

// One line for the terminal when no display can be reached.
std::string noDisplayMessage(const DisplayChoice& choice);

// Whether an X server answers on `display` / a Wayland compositor on the socket at `path`.
// A server resets when its last client leaves and refuses whoever connects meanwhile (a lone
// Xvfb, a bare xinit), so an X display that answers stays held until `letGoOfProbedDisplay`,
// called once Qt has its own connection.
std::string reachX(const std::string& display);
void letGoOfProbedDisplay();
std::string reachWaylandSocket(const std::string& path);

}  // namespace qel
