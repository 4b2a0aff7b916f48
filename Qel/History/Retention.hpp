#pragma once
// How far back the history may be pruned. The calendar alone is not trusted: with a clock set
// years ahead for one run, every stored day would look expired.
#include <optional>
#include <string>
#include <vector>

#include "Qel/History/ClockNote.hpp"
#include "Qel/Platform/Runtime/Clock.hpp"

namespace qel {

// The day key before which stored days may be dropped to keep `keepDays` days, or nothing when
// nothing may go. `recordedDays` are the days that hold samples, in any order.
// Nothing goes until `today` has been recorded itself, and the window is counted from no later
// than the day after the newest earlier recorded day that is not in `unsureDays`: a wrong clock
// never takes more than a right one would have. After a long absence the old days go once a
// second day is recorded.
std::optional<std::string> pruneBefore(const std::string& today, const std::vector<std::string>& recordedDays,
                                       int keepDays, const std::vector<std::string>& unsureDays = {});

// True when `day` lies more than `keepDays` days after the newest recorded day before it: the
// clock jumped past everything stored by more than the retention (or the computer was away that
// long). Days such a run writes can't tell how far back the history reaches.
bool jumpsPastHistory(const std::string& day, const std::vector<std::string>& recordedDays, int keepDays);

// What a run can tell of the real time, carried on by the boot's clock: the wall clock as it would
// read had nobody set it, and the earliest the time can really be. Within the boot of the
// history's last note both follow that note, whatever the wall clock was set to in between.
// After a new boot the wall clock is all there is, but the time the computer was off may as
// well be a clock set ahead: the earliest stays at the note's time moved on by the uptime.
struct ClockRange {
  Date earliest;
  Date expected;
  bool operator==(const ClockRange&) const = default;
};

// The range at a run's start, from the wall and boot clocks then and the history's last note.
// Without a note, the earliest is no later than the day after the newest day recorded by a
// sure clock (`recordedDays` in any order).
ClockRange startRange(Date wall, const std::string& boot, Seconds sinceBoot, const std::optional<ClockNote>& last,
                      const std::vector<std::string>& recordedDays, const std::vector<std::string>& unsureDays);

}  // namespace qel
