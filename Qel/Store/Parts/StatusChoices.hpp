#pragma once
// Every headline the day's status may give with the processes of now (a ratio and a count of
// events at their widest): what shows the status keeps room for the longest of them, so it holds
// still as the status changes.
#include <string>
#include <vector>

#include "Qel/Store/StatusLine.hpp"

namespace qel {

class ProcessState;
class ShownDayState;

std::vector<StatusLine> statusChoices(const ShownDayState& day, const ProcessState& processes);
// The same with `name` for the busiest process and `pc` for its share of a core.
std::vector<StatusLine> statusChoices(const ShownDayState& day, const std::string& name, const std::string& pc);

}  // namespace qel
