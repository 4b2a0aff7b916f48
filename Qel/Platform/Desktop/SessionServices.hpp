#pragma once
// Programs the session started as services rather than the user opened: what the user's service
// manager runs in a unit of its own ("…/app.slice/xdg-desktop-portal-gtk.service", a bus-activated
// "dbus-:1.2-org.gnome.Nautilus@0.service") and, without systemd, what the message bus started
// itself: its children, and what it started that left its launcher behind (a service that forks
// into the background, now a child of init) but still carries the environment the bus started it
// with. A desktop launches the applications the user opens into "app-…" units, or into none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

// Whether a process's /proc/[pid]/cgroup places it in a service unit other than an application's
// (the unified "0::" line, else the older "name=systemd" one).
bool isServiceCgroup(std::string_view text);

// Whether a program (by its executable's path, or its name without one) is the message bus,
// whose children are the services it was asked to start.
bool isMessageBus(std::string_view path, std::string_view name);

// Whether a process's environment (/proc/[pid]/environ) is the one the session's bus starts a
// service with: DBUS_STARTER_BUS_TYPE "session", or DBUS_STARTER_ADDRESS the session bus's
// address (`sessionBus`; empty: unknown). The marks are inherited, so a shell of a terminal the
// bus started carries them too: only a process whose parent is gone may be judged by them, and
// one a launcher started as an application (GIO_LAUNCHED_DESKTOP_FILE_PID naming `pid` itself)
// is the user's whatever it inherited.
bool isBusStartedEnviron(std::string_view environ, std::int32_t pid, std::string_view sessionBus);

// isServiceCgroup of the process at `pid`; absent when its cgroup can't be read.
std::optional<bool> readServiceCgroup(const SysRoot& root, std::int32_t pid);

// isBusStartedEnviron of the process at `pid`; absent when its environment can't be read
// (another user's process, or gone).
std::optional<bool> readBusStarted(const SysRoot& root, std::int32_t pid, const std::string& sessionBus);

}  // namespace qel
