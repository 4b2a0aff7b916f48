#pragma once
// The network page's list of listening ports: a title with the count and a search field, the
// rows (or a sentence saying why there are none) in a scrolling card, and a footnote on what
// can be seen. The search text lives in the store, so it survives page changes.
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "Qel/Pages/KeyedRows.hpp"
#include "Qel/Samplers/PortEntry.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

class QLineEdit;
class QVBoxLayout;

class QLayout;

namespace qel {

class IconCache;
class PlainLabel;
class Navigator;
class PortActions;
class PortRow;
class ProcessActions;
class ProcessBrowsing;

class PortsPanel : public QWidget {
  Q_OBJECT

 public:
  PortsPanel(const ProcessState& processes, Navigator& navigator, ProcessBrowsing& browsing, ProcessActions& actions,
             PortActions& portActions, QWidget* parent = nullptr);
  ~PortsPanel() override;

  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLayout* buildHeader();
  QWidget* buildList();

  const ProcessState& processes_;
  Navigator& navigator_;
  ProcessBrowsing& browsing_;
  ProcessActions& actions_;
  PortActions& portActions_;
  std::unique_ptr<IconCache> icons_;
  PlainLabel* count_ = nullptr;
  QLineEdit* search_ = nullptr;
  PlainLabel* empty_ = nullptr;
  PlainLabel* footnote_ = nullptr;
  // Each row is tied to its port, its process and that process's start time.
  std::unique_ptr<KeyedRows<PortRow, PortEntry, std::string>> rows_;
  std::vector<PortEntry> listed_;  // the listing as last seen, and when it arrived (boot ticks)
  std::uint64_t listedAt_ = 0;
};

}  // namespace qel
