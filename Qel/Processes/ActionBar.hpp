#pragma once
// The bar that floats over the bottom of the process table while processes are selected: how
// many, what ending them costs, Cancel and End. It counts the selected processes among all of
// them, not only those the search shows, and never force-quits.
#include <QWidget>

#include <cstdint>
#include <set>
#include <vector>

#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

class QAbstractButton;

namespace qel {

class PlainLabel;
class ProcessActions;
class ProcessBrowsing;
class TextButton;

struct SelectionCounts {
  int chosen = 0;                     // selected processes still running
  std::vector<std::int32_t> endable;  // those of them that may be ended, in the sampler's order
  int skipped = 0;                    // selected system processes
};

// The selected entries of `procs` (a selected pid that is gone counts for nothing).
SelectionCounts selectionCounts(const std::vector<ProcInfo>& procs, const std::set<std::int32_t>& selection);

class ActionBar : public QWidget {
  Q_OBJECT

 public:
  ActionBar(const ProcessState& processes, const NavigationState& navigation, ProcessBrowsing& browsing,
            ProcessActions& actions, QWidget* parent = nullptr);

  // Reads the selection and the page's accent again; says whether its words changed.
  bool refresh();
  // Its size at its natural width, or within `most` pixels where that is narrower: its lines
  // then wrap and it grows taller.
  QSize sizeWithin(int most) const;
  // The tallest it grows within `most` for a selection of as many processes, in any kind.
  int tallestWithin(int most) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Words {
    QString count, note, end;
  };
  static Words wordsFor(long long chosen, long long endable, long long skipped);

  const ProcessState& processes_;
  const NavigationState& navigation_;
  ProcessBrowsing& browsing_;
  ProcessActions& actions_;
  PlainLabel* count_;
  PlainLabel* note_;
  TextButton* cancel_;
  QAbstractButton* end_;
  int chosen_ = 0;  // the processes the bar counts
};

}  // namespace qel
