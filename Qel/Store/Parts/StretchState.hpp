#pragma once
// Stretches: spans of time the user marks by hand, recorded tick by tick, kept in the history,
// renamed, deleted and laid onto the day ring.
#include <optional>
#include <string>
#include <vector>

#include "Qel/History/Stretch.hpp"
#include "Qel/History/StretchRecorder.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/Parts/StretchActions.hpp"
#include "Qel/Store/SlotSpan.hpp"

namespace qel {

class InsightState;
class LiveState;
class NavigationState;
class ProcessState;
class SettingsState;
class ShownDayState;

struct StretchLog {
  std::vector<Stretch> stretches;
  std::optional<StretchRecorder> recording;
};

class StretchState : public StorePart<Concern::stretches>, public StretchActions {
 public:
  StretchState(StoreContext& context, const LiveState& live, const ProcessState& processes,
               const InsightState& insights, const SettingsState& settings, const ShownDayState& day,
               NavigationState& navigation);

  const std::vector<Stretch>& stretches() const { return state_.stretches; }
  const std::optional<StretchRecorder>& recording() const { return state_.recording; }
  // "mm:ss", or "h:mm:ss" from an hour, of the ticks recorded.
  std::string recordingText() const;
  // The other stretches that start on the same day, latest first.
  std::vector<Stretch> otherStretches(const Stretch& sameDayAs) const;
  // The stretches laid onto the day on show.
  std::vector<StretchSpan> spans() const;
  // Of the ring's selected slot: who shows it follows the day too.
  std::optional<Stretch> selectedStretch() const;

  void startStretch() override;
  void stopStretch() override;
  void rename(const Stretch& stretch, const std::string& name) override;
  void deleteStretch(const Stretch& stretch) override;
  // Reads the stretches kept in the history.
  void load();
  // The tick: a running stretch takes this tick's readings.
  void record();
  // After an erase: nothing of the old history stays in memory.
  void forgetHistory();

 private:
  const LiveState& live_;
  const ProcessState& processes_;
  const InsightState& insights_;
  const SettingsState& settings_;
  const ShownDayState& day_;
  NavigationState& navigation_;
  StretchLog state_;
};

}  // namespace qel
