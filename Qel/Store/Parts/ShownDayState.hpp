#pragma once
// The day on show: today's as it is recorded, or a past day browsed with its events and marks;
// the ring's mode and selected slot, the moment under the ring's centre and the headline.
#include <optional>
#include <string>
#include <vector>

#include "Qel/History/DayBucket.hpp"
#include "Qel/History/DayEvent.hpp"
#include "Qel/History/DayMark.hpp"
#include "Qel/Platform/Runtime/Calendar.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Moment.hpp"
#include "Qel/Store/Parts/DayBrowsing.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/StatusLine.hpp"

namespace qel {

class DayState;
class LiveState;
class ProcessState;

struct DayOnShow {
  RingMode ringMode = RingMode::day;
  std::optional<int> selectedSlot;
  std::optional<std::string> viewDay;
  std::vector<std::optional<DayBucket>> pastDay = std::vector<std::optional<DayBucket>>(kSlotsPerDay);
  std::vector<DayEvent> pastFlagged;
  std::vector<DayMark> pastMarks;
};

// Shares the recorded day's notice: while today is on show, each recorded sample changes it.
class ShownDayState : public StorePart<Concern::day>, public DayBrowsing {
 public:
  ShownDayState(StoreContext& context, const LiveState& live, const ProcessState& processes, const DayState& day);

  // The slots on show: the browsed past day's, else today's.
  const std::vector<std::optional<DayBucket>>& buckets() const;
  // The busy and tight slots of the day on show and its findings, in the language on screen.
  std::vector<DayEvent> events() const;
  // Today's, whatever day is on show.
  std::vector<DayEvent> todayEvents() const;
  // The event of the selected slot of the day shown, else the first a slot from it, if any.
  std::optional<DayEvent> selectedEvent() const;
  RingMode ringMode() const { return state_.ringMode; }
  std::optional<int> selectedSlot() const { return state_.selectedSlot; }
  Moment moment() const;
  int maxSlot() const;
  std::optional<std::string> viewDay() const { return state_.viewDay; }
  // The key of the day on show.
  std::string key() const;
  bool canStepDay(int delta) const;
  std::string dayTitle(const std::optional<std::string>& key) const;
  // Every form a day's title takes in the language in use ("Today", "Yesterday", and a date on
  // each weekday of each month), for a view that keeps room for the widest.
  static std::vector<std::string> dayTitleForms();
  std::string slotLabel(int slot) const;
  // The label of a slot of the day `key` (today for none), whatever day is on show.
  std::string slotLabelOn(const std::optional<std::string>& key, int slot) const;
  // "Mar 5" in the interface language; the key itself when it is not a day.
  std::string shortDay(const std::string& key) const;
  // Local midnight of the day on show (today while no past day is browsed).
  Date start() const;
  // The marks of the day on show: the browsed past day's, else today's.
  const std::vector<DayMark>& marks() const;
  std::vector<DayMark> selectedMarks() const;
  // The latest mark in the event's slot or the three before it.
  std::optional<DayMark> markBefore(const DayEvent& event) const;
  StatusLine status() const;
  // How many times its usual load the current ten minutes run at, while today is on show.
  std::optional<double> busierThanUsual() const;
  // The apps that used the most CPU on the day on show, the most first: named in the language on
  // screen where the app is still installed, else as the hours kept it.
  std::vector<std::string> topApps(int limit) const;

  void setRingMode(RingMode mode) override { assign(state_.ringMode, mode); }
  void setSelectedSlot(std::optional<int> slot) override { assign(state_.selectedSlot, slot); }
  // The newest slot of today stands for the present.
  void select(int slot) override;
  void showDay(std::optional<std::string> key) override;
  void stepDay(int delta) override;
  // The recorded days were read again: a past day on show that is gone from them (pruned,
  // erased) goes, and today is on show.
  void letGoOfGoneDay();
  // After an erase: nothing of the old history stays in memory.
  void forgetHistory();

 private:
  std::vector<DayEvent> eventsOf(const std::vector<std::optional<DayBucket>>& day,
                                 const std::vector<DayEvent>& flagged) const;

  const LiveState& live_;
  const ProcessState& processes_;
  const DayState& day_;
  DayOnShow state_;
};

}  // namespace qel
