#pragma once
// TCP bytes received and sent per process, summed from the kernel's per-socket counters and
// tied to processes through the socket inodes their descriptors point at. Each process's total
// only grows: it adds the positive change of every socket since the previous run, so a socket
// that closes does not make the total drop.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Qel/Platform/Net/NetSnmp.hpp"
#include "Qel/Platform/Net/SockDiag.hpp"
#include "Qel/Platform/Proc/ProcPids.hpp"
#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

struct ProcessBytes {
  std::uint64_t startTime = 0;  // with the pid, the process's identity
  std::uint64_t in = 0;
  std::uint64_t out = 0;
  bool operator==(const ProcessBytes&) const = default;
};

// A process of a listing just made, by its identity.
struct LiveProcess {
  std::int32_t pid = 0;
  std::uint64_t startTime = 0;
};

class ProcessTraffic {
 public:
  struct Options {
    SysRoot root;
    bool includeLocal = false;  // traffic that never leaves the machine (loopback) counts too
  };
  ProcessTraffic() : ProcessTraffic(Options{}) {}
  explicit ProcessTraffic(Options options) : options_(std::move(options)), pids_(options_.root) {}

  // Totals of every live process that has had a TCP socket while it was watched; absent when
  // the sockets can't be listed (nothing changes then). The kernel walks its whole table of
  // connections to list them, however few there are: when its counters show no TCP segment sent
  // or received since the last listing, no socket can have moved a byte, and only the processes
  // that ended meanwhile drop out. `listed`, where given, are the processes a listing of this
  // moment found, in any order: a whole listing of /proc costs about a microsecond a process,
  // so the one the process sampler made is used rather than another, with the start times it read.
  std::optional<std::map<std::int32_t, ProcessBytes>> sample(
      std::optional<std::span<const LiveProcess>> listed = std::nullopt);
  // The same step from a socket list already read (a recorded dump, for one).
  std::map<std::int32_t, ProcessBytes> attribute(const std::vector<TcpSocket>& sockets,
                                                 std::optional<std::span<const LiveProcess>> listed = std::nullopt);

 private:
  struct Seen {
    std::uint64_t received = 0;
    std::uint64_t acked = 0;
  };
  // The totals of the processes still living, as they were.
  std::map<std::int32_t, ProcessBytes> living();
  // Who holds each wanted socket (0: nobody readable).
  struct Holders {
    std::unordered_map<std::uint64_t, std::int32_t> owner;
    std::vector<std::int32_t> involved;  // holders found, in the order found
  };
  // The processes alive at this look: the ones given, or none yet (listed when needed).
  void take(std::optional<std::span<const LiveProcess>> listed);
  void listLive();
  const LiveProcess* find(std::int32_t pid) const;
  // The start time of a live process: the one given with the listing, or read.
  std::optional<std::uint64_t> startOf(std::int32_t pid) const;
  Holders findHolders(const std::vector<TcpSocket>& sockets);
  // The running totals carried on for the holders and the processes still living.
  std::map<std::int32_t, ProcessBytes> carriedTotals(const Holders& holders) const;
  // Adds what each held socket moved since it was last seen to its holder's total.
  void addGrowth(const std::vector<TcpSocket>& sockets, const Holders& holders,
                 std::map<std::int32_t, ProcessBytes>& totals);

  Options options_;
  ProcPids pids_;
  std::vector<std::int32_t> pidList_;
  std::vector<LiveProcess> live_;  // by pid
  bool given_ = false;             // `live_` came with start times
  bool listed_ = false;            // `live_` holds this look's processes
  KeptFile snmp_;
  std::optional<TcpSegments> segments_;  // as of the last listing
  std::unordered_map<std::uint64_t, Seen> sockets_;  // by cookie, from the previous run
  // Sockets no readable process was found holding, by how many looks in a row missed them:
  // another user's, or a process this pid namespace doesn't show. Not looked for again.
  std::unordered_map<std::uint64_t, int> missed_;
  std::map<std::int32_t, ProcessBytes> totals_;
};

}  // namespace qel
