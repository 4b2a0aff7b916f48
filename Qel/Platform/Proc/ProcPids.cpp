#include "Qel/Platform/Proc/ProcPids.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

namespace qel {
namespace {

// Room for some five thousand processes in one call.
constexpr std::size_t kBufferSize = 128 * 1024;

std::optional<std::int32_t> pidOf(std::string_view name) {
  if (name.empty() || name[0] < '1' || name[0] > '9') return std::nullopt;  // pid 0 is never listed
  std::int32_t pid = 0;
  const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (ec != std::errc() || ptr != name.data() + name.size()) return std::nullopt;
  return pid;
}

}  // namespace

void appendPids(const char* buffer, std::size_t size, std::vector<std::int32_t>& out) {
  constexpr std::size_t nameAt = offsetof(dirent64, d_name);
  std::size_t at = 0;
  while (size - at > nameAt) {
    unsigned short length = 0;
    std::memcpy(&length, buffer + at + offsetof(dirent64, d_reclen), sizeof length);
    if (length <= nameAt || length > size - at) return;
    const char* name = buffer + at + nameAt;
    at += length;
    if (const auto pid = pidOf(std::string_view(name, strnlen(name, length - nameAt)))) out.push_back(*pid);
  }
}

ProcPids::~ProcPids() {
  if (fd_ >= 0) ::close(fd_);
}

bool ProcPids::open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(root_.proc().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0 && buffer_.empty()) buffer_.resize(kBufferSize);
  return fd_ >= 0;
}

bool ProcPids::list(std::vector<std::int32_t>& out) {
  out.clear();
  if (!open() || ::lseek(fd_, 0, SEEK_SET) != 0) return false;
  for (;;) {
    const ssize_t n = ::getdents64(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    appendPids(buffer_.data(), std::size_t(n), out);
  }
  // /proc lists in pid order already; a fixture folder may not.
  if (!std::is_sorted(out.begin(), out.end())) std::sort(out.begin(), out.end());
  return true;
}

}  // namespace qel
