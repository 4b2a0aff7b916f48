#include "Qel/Platform/Proc/ProcPidSchedstat.hpp"

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {

std::optional<std::uint64_t> parseSchedstatRunTime(std::string_view text) {
  const auto run = parseU64(nextField(text));
  const bool waited = parseU64(nextField(text)).has_value();
  const bool slices = parseU64(nextField(text)).has_value();
  return waited && slices ? run : std::nullopt;
}

}  // namespace qel
