#pragma once
// Programs the session started as services rather than the user opened: what the user's service
// manager runs in a unit of its own ("…/app.slice/xdg-desktop-portal-gtk.service", a bus-activated
// "dbus-:1.2-org.gnome.Nautilus@0.service") and, without systemd, what the message bus started
// itself. A desktop launches the applications the user opens into "app-…" units, or into none.
#include <cstdint>
#include <optional>
#include <string_view>

#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

// Whether a process's /proc/[pid]/cgroup places it in a service unit other than an application's
// (the unified "0::" line, else the older "name=systemd" one).
bool isServiceCgroup(std::string_view text);

// Whether a program (by its executable's path, or its name without one) is the message bus,
// whose children are the services it was asked to start.
bool isMessageBus(std::string_view path, std::string_view name);

// isServiceCgroup of the process at `pid`; absent when its cgroup can't be read.
std::optional<bool> readServiceCgroup(const SysRoot& root, std::int32_t pid);

}  // namespace qel
