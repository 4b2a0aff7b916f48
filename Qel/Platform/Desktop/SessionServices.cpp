#include "Qel/Platform/Desktop/SessionServices.hpp"

#include <string>

#include "Qel/Platform/Proc/ProcPidEnviron.hpp"
#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {

// The innermost unit of a cgroup path ("…/app.slice/foo.service/sub" gives "foo.service"); slices
// only hold units, and a folder below a unit is still the unit's.
std::string_view innermostUnit(std::string_view path) {
  while (!path.empty()) {
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.ends_with(".service") || name.ends_with(".scope")) return name;
    if (slash == std::string_view::npos) break;
    path = path.substr(0, slash);
  }
  return {};
}

bool isServiceUnit(std::string_view unit) {
  // "app-…" units are the applications a desktop launched (KDE as services, GNOME as scopes).
  return unit.ends_with(".service") && !unit.starts_with("app-");
}

}  // namespace

bool isServiceCgroup(std::string_view text) {
  // The unified hierarchy's line, unless systemd keeps its units in the older one ("0::/" then).
  std::string_view line, unified, legacy;
  while (nextLine(text, line)) {
    if (line.starts_with("0::")) {
      unified = innermostUnit(line.substr(3));
    } else if (const auto at = line.find(":name=systemd:"); at != std::string_view::npos && legacy.empty()) {
      legacy = innermostUnit(line.substr(at + 14));
    }
  }
  return isServiceUnit(unified.empty() ? legacy : unified);
}

bool isMessageBus(std::string_view path, std::string_view name) {
  std::string_view program = path.empty() ? name : path.substr(path.rfind('/') + 1);
  if (program.ends_with(" (deleted)")) program.remove_suffix(10);
  // dbus-broker runs under a launcher that starts it and, without a service manager, its services.
  return program == "dbus-daemon" || program == "dbus-broker" || program == "dbus-broker-launch";
}

bool isBusStartedEnviron(std::string_view environ, std::int32_t pid, std::string_view sessionBus) {
  if (environValue(environ, "GIO_LAUNCHED_DESKTOP_FILE_PID") == std::to_string(pid)) return false;
  if (environValue(environ, "DBUS_STARTER_BUS_TYPE") == "session") return true;
  return !sessionBus.empty() && environValue(environ, "DBUS_STARTER_ADDRESS") == sessionBus;
}

std::optional<bool> readServiceCgroup(const SysRoot& root, std::int32_t pid) {
  if (pid <= 0) return std::nullopt;
  const auto text = readText(root.proc(std::to_string(pid) + "/cgroup"), 64 * 1024);
  if (!text) return std::nullopt;
  return isServiceCgroup(*text);
}

std::optional<bool> readBusStarted(const SysRoot& root, std::int32_t pid, const std::string& sessionBus) {
  if (pid <= 0) return std::nullopt;
  // Environments run to a few kilobytes; one larger than this is read as far as it goes.
  const auto text = readText(root.proc(std::to_string(pid) + "/environ"), 256 * 1024);
  if (!text) return std::nullopt;
  return isBusStartedEnviron(*text, pid, sessionBus);
}

}  // namespace qel
