#pragma once
// The rows of the process table, one per process, each known by its pid and start time: a row
// follows its process as the order changes and never passes to a newcomer that got a reused pid.
// Updating moves, adds and removes rows in place, so a view keeps its scroll position, current
// row and hover through every tick.
#include <QAbstractListModel>

#include <cstdint>
#include <optional>
#include <vector>

#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Samplers/ProcKey.hpp"

namespace qel {

class ProcessTableModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ProcessTableModel(QObject* parent = nullptr);

  // Shows `procs` in their order. A process seen twice (a pid listed twice by a racing reader)
  // keeps only its first row.
  void update(const std::vector<ProcInfo>& procs);
  // What the table shows while it holds still: the rows in their order, taking the new figures
  // of `procs`, those not shown yet after them. A row whose process is no longer among `running`
  // stays where it was drawn, as last seen, marked ended; one still running but out of `procs`
  // (the search changed) leaves. At most kMostEnded ended rows stay, those that ended last: with
  // processes coming and going by the hundred a second they would pile up while the user aims.
  void hold(const std::vector<ProcInfo>& procs, const std::vector<ProcInfo>& running);
  static constexpr std::size_t kMostEnded = 32;

  int rowCount(const QModelIndex& parent = {}) const override;
  // Display: the name made safe to show; ToolTip: the executable path, plain.
  QVariant data(const QModelIndex& index, int role) const override;

  const ProcInfo& proc(int row) const { return rows_[std::size_t(row)]; }
  // The row's process ended while the table held still: nothing on the row acts on its pid,
  // which a newcomer may have taken.
  bool ended(int row) const;

 private:
  void show(const std::vector<ProcInfo>& procs);
  // The rows become `wanted`, copied over the rows there were: each tick changes little but the
  // figures, and the rows' strings keep their room.
  void takeRows(const std::vector<const ProcInfo*>& wanted);

  std::vector<ProcInfo> rows_;
  std::vector<ProcKey> ended_;  // in the order they ended; only while the table holds still
};

}  // namespace qel
