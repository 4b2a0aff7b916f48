#pragma once
// What the history keeps of the clocks each time it is written: a later run in the same boot
// tells from it whether the wall clock was set in between.
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct ClockNote {
  std::string boot;       // the boot's id
  double sinceBoot = 0;   // seconds since that boot
  double expected = 0;    // the wall clock as it would have read had nobody set it, seconds since 1970
  double earliest = 0;    // the earliest the time could really have been, seconds since 1970
  bool operator==(const ClockNote&) const = default;
};

// Its stored form: the four fields separated by blanks.
std::string clockNoteText(const ClockNote& note);
// Absent for anything else, a damaged file's included.
std::optional<ClockNote> parseClockNote(std::string_view text);

}  // namespace qel
