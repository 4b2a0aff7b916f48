#include "Qel/Store/Parts/ProcessState.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "Qel/Samplers/OwnCommands.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Text/TextMatcher.hpp"

namespace qel {

std::optional<ProcInfo> ProcessState::proc(std::int32_t pid) const {
  for (const auto& p : state_.procs)
    if (p.pid == pid) return p;
  return std::nullopt;
}

std::optional<ProcInfo> ProcessState::topProc() const {
  const auto mine = ownCommands(state_.procs, std::int32_t(::getpid()));
  const ProcInfo* top = nullptr;
  for (const auto& p : state_.procs)
    if ((!top || p.cpu > top->cpu) && !mine.contains(p.pid)) top = &p;
  return top ? std::optional(*top) : std::nullopt;
}

std::vector<ProcInfo> ProcessState::visibleProcs() const {
  const auto first = state_.query.find_first_not_of(" \t\n\r\f\v");
  const std::string_view wanted =
      first == std::string::npos
          ? std::string_view()
          : std::string_view(state_.query).substr(first, state_.query.find_last_not_of(" \t\n\r\f\v") - first + 1);
  // A value that is not a number sorts last instead of breaking the order.
  auto key = [this](const ProcInfo& p) {
    const double v = state_.sort == SortKey::cpu ? p.cpu : double(p.mem);
    return std::isnan(v) ? -INFINITY : v;
  };
  // The order is found on keys and places, and each row is copied once into it: sorting the rows
  // themselves would move thousands of them, with their strings, several times a tick.
  std::vector<std::pair<double, const ProcInfo*>> order;
  order.reserve(state_.procs.size());
  std::optional<TextMatcher> matcher;
  if (!wanted.empty()) matcher.emplace(wanted, Loc::code());
  for (const auto& p : state_.procs)
    if (!matcher || matcher->matches(p.name)) order.emplace_back(key(p), &p);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ProcInfo> out;
  out.reserve(order.size());
  for (const auto& [k, p] : order) out.push_back(*p);
  return out;
}

std::optional<AppEntry> ProcessState::appEntry(const std::string& key) const {
  if (!context_.apps) return std::nullopt;
  const auto table = context_.apps->table();
  if (const AppEntry* entry = table ? table->byKey(key) : nullptr) return *entry;
  return std::nullopt;
}

std::string ProcessState::appName(const std::string& key) const {
  if (auto app = appEntry(key); app && !app->name.empty()) return app->name;
  return std::filesystem::path(key).stem().string();
}

std::string ProcessState::appName(const ProcInfo& p) const {
  if (isAppKey(p.appKey))
    if (auto app = appEntry(p.appKey); app && !app->name.empty()) return app->name;
  return p.name;
}

std::string ProcessState::nameOf(std::int32_t pid) const {
  if (const auto p = proc(pid)) return p->name;
  return L("Process %@", {std::to_string(pid)});
}

std::vector<ProcInfo> ProcessState::keep(std::vector<ProcInfo> procs) {
  samples_ = std::min(samples_ + 1, 2);
  // Each walk over the rows touches every process's row: none where there is nothing to do.
  if (!netUse_.empty()) {
    for (auto& p : procs) {
      if (auto it = netUse_.find(p.pid); it != netUse_.end()) {
        p.netDown = it->second.down;
        p.netUp = it->second.up;
        p.netTotal = it->second.total;
      }
    }
  }
  // A selected pid stays selected only while it is the same process: one that ended and had its
  // pid handed to a newcomer between two ticks must not pass its selection on.
  if (state_.selection.empty()) return std::exchange(state_.procs, std::move(procs));
  std::map<std::int32_t, std::uint64_t> selectedStart;
  for (const auto& p : state_.procs)
    if (state_.selection.count(p.pid)) selectedStart[p.pid] = p.startTime;
  std::vector<ProcInfo> before = std::exchange(state_.procs, std::move(procs));

  std::set<std::int32_t> kept;
  for (const auto& p : state_.procs) {
    if (!state_.selection.count(p.pid)) continue;
    const auto before = selectedStart.find(p.pid);
    if (before == selectedStart.end() || before->second == p.startTime) kept.insert(p.pid);
  }
  if (kept != state_.selection) state_.selection = std::move(kept);
  return before;
}

void ProcessState::takeTraffic(std::optional<std::map<std::int32_t, NetUse>> use) {
  // A read that found no connection is a reading too: only a failed one keeps the last.
  if (!use) return;
  trafficReadings_ = std::min(trafficReadings_ + 1, 2);
  netUse_ = std::move(*use);
  assign(state_.netPerApp, true);
}

void ProcessState::takePorts(PortReading reading) {
  state_.portsRead = true;
  state_.ports = std::move(reading);
  mark();
}

}  // namespace qel
