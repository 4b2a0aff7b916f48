#pragma once
// Moving about the day ring: its mode, the slot picked, the day on show.
#include <optional>
#include <string>

#include "Qel/Store/Enums.hpp"

namespace qel {

class DayBrowsing {
 public:
  virtual ~DayBrowsing() = default;

  virtual void setRingMode(RingMode mode) = 0;
  virtual void setSelectedSlot(std::optional<int> slot) = 0;
  // Picks a slot (or a second in live mode); a slot beside a day's event picks the event's slot.
  virtual void select(int slot) = 0;
  // Shows a past day; nothing or today's key goes back to today.
  virtual void showDay(std::optional<std::string> key) = 0;
  virtual void stepDay(int delta) = 0;
};

}  // namespace qel
