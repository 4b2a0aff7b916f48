#pragma once
// "What just happened": the replay of the last sixty seconds with its headline, its lines, the
// load chart and one row per process held responsible. It closes by clearing the store's
// incident; a row's "View" closes it and then opens that process's detail.
#include "Qel/Sheets/Reports/ReportSheet.hpp"

#include <string>
#include <vector>

#include "Qel/History/Incident.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

class QAbstractButton;
class QLabel;

namespace qel {

class IconCache;

// "Peak 87% (12 s ago), average 40%".
std::string culpritDetail(const Culprit& culprit);

// How to ask for the replay from anywhere: the key where it was grabbed (X11), otherwise the
// command to bind to a key of the user's choosing.
std::string replayHowTo(bool keyHeld);

class IncidentSheet : public ReportSheet {
  Q_OBJECT

 public:
  // `keyHeld`: the replay key is grabbed for the whole desktop.
  IncidentSheet(const LiveState& live, const ProcessState& processes, const NavigationState& navigation, Navigator& navigator,
                const Incident& incident, bool keyHeld, QWidget* parent = nullptr);
  ~IncidentSheet() override;

 private:
  QWidget* culpritRow(const Culprit& culprit, int index, QWidget* parent);
  void refreshRows();
  void openProcess(std::int32_t pid);

  const LiveState& live_;
  const ProcessState& processes_;
  Navigator& navigator_;
  Incident incident_;
  std::unique_ptr<IconCache> icons_;
  // Each culprit's "View" button, in the incident's order; hidden while its process is gone.
  std::vector<QAbstractButton*> views_;
  std::vector<QLabel*> ended_;
  std::vector<QLabel*> iconLabels_;
};

}  // namespace qel
