#pragma once
// Every headline the day's status may give with the processes of now (a ratio, where none is now,
// at its widest): what shows the status keeps room for the longest of them, so it holds still
// as the status changes.
#include <vector>

#include "Qel/Store/StatusLine.hpp"

namespace qel {

class ProcessState;
class ShownDayState;

std::vector<StatusLine> statusChoices(const ShownDayState& day, const ProcessState& processes);

}  // namespace qel
