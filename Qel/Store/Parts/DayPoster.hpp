#pragma once
// The day on show summed up for the picture export, with its sleeps.
#include "Qel/Store/PosterData.hpp"

namespace qel {

class ShownDayState;
class SleepState;

PosterData posterData(const ShownDayState& day, const SleepState& sleep);

}  // namespace qel
