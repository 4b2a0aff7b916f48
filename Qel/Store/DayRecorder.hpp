#pragma once
// Folding one tick into a ten-minute slot.
#include <optional>

#include "Qel/History/DayBucket.hpp"
#include "Qel/Samplers/ProcInfo.hpp"

namespace qel {

// The slot's bucket after one more sample: running means, and the peak with the sample's busiest
// process when the peak is reached or raised (with none the previous top stays).
DayBucket foldSample(const std::optional<DayBucket>& bucket, double cpu, double mem, double pressure,
                     const std::optional<ProcInfo>& busiest);

}  // namespace qel
