#pragma once
// The pids of /proc: its all-digit entries. The folder stays open and is re-read with one large
// getdents64 buffer, so a listing costs no open and close and, on a usual machine, one call that
// fills the buffer and one that finds the end.
//
// Every listing walks the whole folder: pids are not handed out in rising order alone (the
// counter wraps, a restored process takes back the pid it had, and a pid handed out just before
// a listing may enter /proc only after it), so only the whole walk finds every process.
#include <cstdint>
#include <vector>

#include "Qel/Platform/Proc/SysRoot.hpp"

namespace qel {

class ProcPids {
 public:
  explicit ProcPids(SysRoot root) : root_(std::move(root)) {}
  ~ProcPids();
  ProcPids(const ProcPids&) = delete;
  ProcPids& operator=(const ProcPids&) = delete;

  // Every current pid in ascending order into `out`; false when /proc can't be read.
  bool list(std::vector<std::int32_t>& out);

 private:
  bool open();

  SysRoot root_;
  int fd_ = -1;
  std::vector<char> buffer_;
};

// The pids among the entries of one getdents64 buffer of `size` bytes, appended to `out`; an
// entry that runs past the end stops the walk.
void appendPids(const char* buffer, std::size_t size, std::vector<std::int32_t>& out);

}  // namespace qel
