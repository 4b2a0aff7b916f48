#pragma once
// The report on one sleep: what it cost, how that compares with the usual, the charge through
// the night, the main cause of its wakes with advice, every wake, and what held the machine
// awake. It closes by clearing the store's sleep report.
#include "Qel/History/SleepSession.hpp"
#include "Qel/Sheets/Reports/ReportSheet.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Store/Parts/SleepState.hpp"

namespace qel {

class WakeKind;

class SleepSheet : public ReportSheet {
  Q_OBJECT

 public:
  SleepSheet(const SleepState& sleep, const NavigationState& navigation, Navigator& navigator, const SleepSession& session,
             QWidget* parent = nullptr);

 private:
  void buildSubtitle();
  void buildFigures();
  void buildCause(const WakeKind& kind);
  void buildWakes();

  const SleepState& sleep_;
  SleepSession session_;
};

}  // namespace qel
