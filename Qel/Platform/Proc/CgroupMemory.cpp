#include "Qel/Platform/Proc/CgroupMemory.hpp"

#include <array>

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {

// v1 writes the most a page counter can count for no limit: some 2^63 bytes. No machine has a
// quarter of that.
constexpr std::uint64_t kNoLimit = std::uint64_t(1) << 62;
constexpr std::size_t kFigureRoom = 32;  // a number of bytes and a newline

bool hasWord(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    const auto comma = list.find(',');
    if (list.substr(0, comma) == word) return true;
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
  }
  return false;
}

const char* figureFile(CgroupVersion version) {
  return version == CgroupVersion::v1 ? "memory.usage_in_bytes" : "memory.current";
}

// The files that set a limit reclaim keeps the group under: its most, and v2's level above which
// a process of the group reclaims before it goes on; v1's most with swap counted in.
std::array<const char*, 2> limitFiles(CgroupVersion version) {
  if (version == CgroupVersion::v1) return {"memory.limit_in_bytes", "memory.memsw.limit_in_bytes"};
  return {"memory.max", "memory.high"};
}

}  // namespace

std::optional<MemoryHierarchy> memoryHierarchy(const std::vector<MountEntry>& mounts) {
  std::optional<MemoryHierarchy> unified;
  for (const MountEntry& m : mounts) {
    if (m.fsType == "cgroup" && hasWord(m.options, "memory"))
      return MemoryHierarchy{.version = CgroupVersion::v1, .mountPoint = m.mountPoint, .root = m.root};
    if (m.fsType == "cgroup2" && !unified)
      unified = MemoryHierarchy{.version = CgroupVersion::v2, .mountPoint = m.mountPoint, .root = m.root};
  }
  return unified;
}

std::optional<std::string> memoryGroupFolder(std::string_view text, const MemoryHierarchy& hierarchy) {
  // "hierarchy-id:controllers:path", the path last, as it may hold a colon.
  std::string_view line;
  while (nextLine(text, line)) {
    const auto first = line.find(':');
    const auto second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    const bool ours = hierarchy.version == CgroupVersion::v1 ? hasWord(controllers, "memory")
                                                             : line.substr(0, first) == "0" && controllers.empty();
    if (!ours) continue;
    std::string_view path = line.substr(second + 1);
    const std::string_view root = hierarchy.root == "/" ? std::string_view() : std::string_view(hierarchy.root);
    if (!path.starts_with(root)) return std::nullopt;
    path.remove_prefix(root.size());
    if (path.empty() || path == "/") return std::string();
    if (path.front() != '/') return std::nullopt;
    path.remove_prefix(1);
    return isPlainPath(path) ? std::optional(std::string(path)) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> parseMemoryLimit(std::string_view text) {
  const auto bytes = parseU64(text);
  return bytes && *bytes < kNoLimit ? bytes : std::nullopt;
}

CgroupMemoryWatch::CgroupMemoryWatch(const SysRoot& root) {
  if (const auto mounts = readMountInfo(root)) hierarchy_ = memoryHierarchy(*mounts);
  if (hierarchy_) mount_ = pathUnderRoot(root, hierarchy_->mountPoint);
}

std::shared_ptr<CgroupMemoryWatch::Group> CgroupMemoryWatch::groupOf(std::string_view text) {
  if (!hierarchy_) return nullptr;
  auto folder = memoryGroupFolder(text, *hierarchy_);
  if (!folder) return nullptr;
  auto& group = groups_[*folder];
  if (!group) {
    group = std::make_shared<Group>();
    group->figure_ = KeptFile(mount_ / *folder / figureFile(hierarchy_->version));
    group->last_ = figure(*group);
    group->tick_ = tick_;
    group->folder_ = std::move(*folder);
  }
  return group;
}

std::optional<std::uint64_t> CgroupMemoryWatch::figure(const Group& group) const {
  char text[kFigureRoom];
  const long n = group.figure_.readOnce(text, sizeof text);
  return n > 0 ? parseU64(std::string_view(text, std::size_t(n))) : std::nullopt;
}

void CgroupMemoryWatch::nextTick() {
  ++tick_;
  std::erase_if(groups_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool CgroupMemoryWatch::mayHaveLost(Group& group) {
  if (group.tick_ == tick_ || !group.figure_.isOpen()) return group.lost_;
  group.tick_ = tick_;
  const auto now = figure(group);
  group.lost_ = now && group.last_ && *now < *group.last_ && limited(group.folder_);
  if (now) group.last_ = now;
  return group.lost_;
}

bool CgroupMemoryWatch::limited(const std::string& folder) const {
  // Up to the mounted folder, which is a container's own group with its limit; the hierarchy's
  // root has no limit files, and reads nothing.
  for (std::string_view at = folder;;) {
    for (const char* file : limitFiles(hierarchy_->version))
      if (const auto text = readText(mount_ / at / file, kFigureRoom); text && parseMemoryLimit(*text)) return true;
    if (at.empty()) return false;
    const auto slash = at.rfind('/');
    at = at.substr(0, slash == std::string_view::npos ? 0 : slash);
  }
}

}  // namespace qel
