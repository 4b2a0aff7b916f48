#include "Qel/Platform/Proc/ProcPidSchedstat.hpp"

#include <charconv>

namespace qel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The number that starts at `at` and ends at a blank or the end, moving `at` past it.
std::optional<std::uint64_t> number(const char*& at, const char* end) {
  if (at < end && *at == '+') ++at;
  const char* const start = at;
  std::uint64_t value = 0;
  while (at < end && unsigned(*at - '0') < 10) value = value * 10 + unsigned(*at++ - '0');
  if (at == start || (at < end && !isBlank(*at))) return std::nullopt;
  // Nineteen digits always fit; a longer number is checked the slow way.
  if (at - start > 19 && std::from_chars(start, at, value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::uint64_t> parseSchedstatRunTime(std::string_view text) {
  // One pass with no library call: the line is read for every sleeping process every tick.
  const char* at = text.data();
  const char* const end = at + text.size();
  std::optional<std::uint64_t> fields[3];
  for (auto& field : fields) {
    while (at < end && isBlank(*at)) ++at;
    if (!(field = number(at, end))) return std::nullopt;
  }
  return fields[0];
}

}  // namespace qel
