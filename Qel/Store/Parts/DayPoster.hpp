#pragma once
// The day on show summed up for the picture export, with its sleeps.
#include "Qel/Store/PosterData.hpp"

namespace qel {

class DayState;
class SleepState;

PosterData posterData(const DayState& day, const SleepState& sleep);

}  // namespace qel
