#include "Qel/App/DisplayReach.hpp"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qel {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::string variable(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Qt's own order: the session type picks Wayland except on GNOME (where Qt prefers XWayland), X
// otherwise and as the fallback. A compositor announced outside a Wayland session is tried after X.
std::vector<std::string> platformsToTry(const DisplayEnv& env) {
  if (!env.qpaPlatform.empty()) return splitOn(env.qpaPlatform, ';');
  const bool gnome = lower(env.currentDesktop).find("gnome") != std::string::npos;
  if (env.sessionType == "wayland" && !gnome) return {"wayland", "xcb"};
  if (!env.waylandDisplay.empty() || env.sessionType == "wayland") return {"xcb", "wayland"};
  return {"xcb"};
}

// Where libwayland looks: an absolute name as it is, else under the runtime folder, "wayland-0"
// when no name is given.
std::string waylandSocket(const DisplayEnv& env) {
  const std::string name = env.waylandDisplay.empty() ? "wayland-0" : env.waylandDisplay;
  if (name.starts_with('/')) return name;
  return env.runtimeDir.empty() ? std::string() : env.runtimeDir + "/" + name;
}

std::string problemWith(const std::string& platform, const DisplayEnv& env, const DisplayProbes& probes) {
  const std::string key = lower(platform.substr(0, platform.find(':')));
  // An empty list means the plugins couldn't be listed; Qt itself will say then.
  if (!probes.plugins.empty() && !probes.plugins.contains(key)) return "Qt's " + key + " plugin is not installed";
  if (key == "xcb") return env.display.empty() ? "DISPLAY is not set" : probes.x(env.display);
  if (key.starts_with("wayland")) {
    const std::string socket = waylandSocket(env);
    return socket.empty() ? "XDG_RUNTIME_DIR is not set" : probes.wayland(socket);
  }
  return {};  // offscreen, vnc, eglfs, …: nothing to reach beforehand
}

std::set<std::string> platformPluginKeys() {
  QStringList folders;
  if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) folders << own;
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  std::set<std::string> keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      // Reads the plugin's description without loading it.
      const QJsonObject meta = QPluginLoader(dir.absoluteFilePath(file)).metaData();
      for (const auto& key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        keys.insert(lower(key.toString().toStdString()));
    }
  }
  return keys;
}

}  // namespace

DisplayEnv DisplayEnv::current() {
  return {.qpaPlatform = variable("QT_QPA_PLATFORM"),
          .sessionType = variable("XDG_SESSION_TYPE"),
          .currentDesktop = variable("XDG_CURRENT_DESKTOP") + ":" + variable("XDG_SESSION_DESKTOP"),
          .display = variable("DISPLAY"),
          .waylandDisplay = variable("WAYLAND_DISPLAY"),
          .runtimeDir = variable("XDG_RUNTIME_DIR")};
}

DisplayProbes DisplayProbes::machine() { return {.plugins = platformPluginKeys(), .x = reachX, .wayland = reachWaylandSocket}; }

DisplayChoice chooseDisplay(const DisplayEnv& env, const DisplayProbes& probes) {
  DisplayChoice choice;
  for (const std::string& platform : platformsToTry(env)) {
    std::string problem = problemWith(platform, env, probes);
    const bool reached = problem.empty();
    choice.tried.push_back({platform, std::move(problem)});
    if (reached) {
      choice.platform = platform;
      break;
    }
  }
  return choice;
}

std::string noDisplayMessage(const DisplayChoice& choice) {
  std::string tried;
  for (const auto& t : choice.tried) tried += (tried.empty() ? "" : "; ") + t.platform + ": " + t.problem;
  return "qel: no display to show the window on (" + tried + "); qel --sample works without one";
}

namespace {
xcb_connection_t* heldX = nullptr;
}

void letGoOfProbedDisplay() {
  if (heldX) xcb_disconnect(heldX);
  heldX = nullptr;
}

std::string reachX(const std::string& display) {
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
  const int error = xcb_connection_has_error(connection);
  if (error) {
    xcb_disconnect(connection);
  } else {
    letGoOfProbedDisplay();
    heldX = connection;
  }
  switch (error) {
    case 0: return {};
    case XCB_CONN_CLOSED_PARSE_ERR: return "DISPLAY=" + display + " is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "DISPLAY=" + display + " names no screen of its server";
    default: return "no X server answers on DISPLAY=" + display;
  }
}

std::string reachWaylandSocket(const std::string& path) {
  const std::string refused = "no Wayland compositor answers at " + path;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return refused;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return refused;
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected ? std::string() : refused;
}

}  // namespace qel
