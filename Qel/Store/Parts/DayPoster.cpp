#include "Qel/Store/Parts/DayPoster.hpp"

#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/SleepState.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Text/LocalizedDate.hpp"

namespace qel {

PosterData posterData(const ShownDayState& day, const SleepState& sleep) {
  PosterData data;
  data.buckets = day.buckets();
  data.dateText = localizedDate(day.start(), "yMMMdEEE", Loc::code());
  for (const auto& e : day.events()) data.events.push_back({e.slot, e.isMemory});
  for (const auto& s : sleep.spans()) data.sleeps.push_back({s.from, s.to});
  summarizeSlots(data);
  data.topApps = day.topApps(3);
  return data;
}

}  // namespace qel
