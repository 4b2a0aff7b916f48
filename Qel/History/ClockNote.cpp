#include "Qel/History/ClockNote.hpp"

#include <charconv>
#include <cmath>

#include "Qel/Platform/Proc/ProcText.hpp"

namespace qel {
namespace {

std::optional<double> parseReal(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string clockNoteText(const ClockNote& note) {
  // Not printf: a decimal comma of the user's locale would not read back.
  std::string text = note.boot;
  for (const double value : {note.sinceBoot, note.expected, note.earliest}) {
    char number[64];
    const auto [end, ec] = std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 3);
    text += ' ';
    text.append(number, ec == std::errc() ? end : number);
  }
  return text;
}

std::optional<ClockNote> parseClockNote(std::string_view text) {
  std::string_view fields[4];
  for (auto& field : fields) {
    field = nextField(text);
    if (field.empty()) return std::nullopt;
  }
  if (!nextField(text).empty()) return std::nullopt;
  const auto sinceBoot = parseReal(fields[1]), expected = parseReal(fields[2]), earliest = parseReal(fields[3]);
  if (!sinceBoot || !expected || !earliest || *sinceBoot < 0) return std::nullopt;
  return ClockNote{std::string(fields[0]), *sinceBoot, *expected, *earliest};
}

}  // namespace qel
