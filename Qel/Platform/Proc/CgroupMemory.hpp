#pragma once
// What the control groups processes are in hold of memory: cgroup v2's memory.current or, where
// the memory controller has a hierarchy of its own (v1), memory.usage_in_bytes. Reclaim for a
// group's limit (a limit lowered, a process of the group meeting it, or one of a group above it)
// takes pages from every process of the group, sleeping or not, and the system's reclaim
// counters may leave it out: some kernels count a group's own reclaim only in the group's
// statistics. What the group holds falls as it does.
//
// It falls as often as the group's own processes free memory or end, which a busy group does in
// most ticks, while reclaim of its own takes place only under a limit: where none is in force on
// the group or any group above it, a fall is its processes' doing (and what the system reclaims
// from it shows in the system's counters). So a fall counts only under a limit, read when the
// figure fell, as lowering a limit is what makes it fall. Under a limit a fall of any size counts:
// a process of the group meeting the limit reclaims a few dozen pages at a time, and the figure
// moves by little more between two ticks while it goes on. Reclaim asked of a group with no
// limit (memory.reclaim) is not told apart from its processes' own frees this way.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Qel/Platform/Proc/MountInfo.hpp"
#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

enum class CgroupVersion : std::uint8_t { v1, v2 };

// The hierarchy that has the memory controller, and where it is mounted.
struct MemoryHierarchy {
  CgroupVersion version = CgroupVersion::v2;
  std::string mountPoint;
  std::string root = "/";  // the hierarchy's folder mounted there: "/" but in some containers
  bool operator==(const MemoryHierarchy&) const = default;
};

// v1's memory hierarchy where one is mounted (v2's then has no memory controller), else v2's;
// absent with neither.
std::optional<MemoryHierarchy> memoryHierarchy(const std::vector<MountEntry>& mounts);

// The folder, below the hierarchy's mount, of the group the memory of the process whose
// /proc/[pid]/cgroup is `text` is charged to: "" for the hierarchy's root. Absent where the text
// names no group of the hierarchy, the group lies outside the mounted folder, or a component is
// not a plain name (it is joined onto the mount).
std::optional<std::string> memoryGroupFolder(std::string_view text, const MemoryHierarchy& hierarchy);

// A limit file's bytes (memory.max, memory.high, v1's memory.limit_in_bytes); absent where it
// sets none: v2's "max", v1's stand-in for none (near 2^63 bytes), or anything else.
std::optional<std::uint64_t> parseMemoryLimit(std::string_view text);

// The figures of the groups processes are in, each kept open (a descriptor a group, none a
// process) and read only where a sleeping process of the group asks, once a tick at most.
class CgroupMemoryWatch {
 public:
  // One group's figure, shared by the processes in it and let go with the last of them.
  class Group {
   private:
    friend class CgroupMemoryWatch;
    std::string folder_;
    KeptFile figure_;
    std::optional<std::uint64_t> last_;
    std::uint64_t tick_ = 0;  // when it was last read
    bool lost_ = false;
  };

  // Finds the hierarchy once; with none, nothing else is ever read.
  explicit CgroupMemoryWatch(const SysRoot& root);

  // The group of the process whose /proc/[pid]/cgroup is `text`, its figure read first where it
  // is new; null where the text names no group of the hierarchy. A group without a figure (where
  // the controller is not handed down to it) is kept too, so its processes try no file again.
  std::shared_ptr<Group> groupOf(std::string_view text);
  // Starts a tick, and lets go of the groups no process is in any more.
  void nextTick();
  // Whether reclaim may have taken memory from the group's processes since its figure was read
  // before: asked of every sleeping process of the group, so that a group is read in every tick
  // it holds one. A group none of whose processes slept had them all read meanwhile.
  bool mayHaveLost(Group& group);
  // How many groups are known, those without a figure among them.
  std::size_t groups() const { return groups_.size(); }

 private:
  std::optional<std::uint64_t> figure(const Group& group) const;
  // Whether a limit is in force on the group or a group above it.
  bool limited(const std::string& folder) const;

  std::optional<MemoryHierarchy> hierarchy_;
  std::filesystem::path mount_;
  std::unordered_map<std::string, std::shared_ptr<Group>> groups_;  // by folder
  std::uint64_t tick_ = 1;
};

}  // namespace qel
