#include "Qel/Processes/ProcessTableModel.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "Qel/Kit/Widgets/PlainToolTip.hpp"
#include "Qel/Platform/Utf8.hpp"

namespace qel {
namespace {

struct KeyHash {
  std::size_t operator()(const ProcKey& k) const noexcept {
    return std::hash<std::uint64_t>()((std::uint64_t(std::uint32_t(k.pid)) << 32) ^ k.startTime);
  }
};

using RowMap = std::unordered_map<ProcKey, int, KeyHash>;

// Each process's row in a list, found by its key in a table of open addresses: finding the rows
// of thousands of processes every tick allocates nothing per process and looks a key up in a
// step or two. A key listed twice is found at its first row.
class RowIndex {
 public:
  explicit RowIndex(const std::vector<ProcInfo>& rows) : RowIndex(rows.size(), [&](std::size_t i) { return keyOf(rows[i]); }) {}
  explicit RowIndex(const std::vector<const ProcInfo*>& rows)
      : RowIndex(rows.size(), [&](std::size_t i) { return keyOf(*rows[i]); }) {}

  std::optional<int> find(const ProcKey& key) const {
    for (std::size_t at = start(key); slots_[at].second >= 0; at = (at + 1) & mask_)
      if (slots_[at].first == key) return slots_[at].second;
    return std::nullopt;
  }

 private:
  template <typename KeyAt>
  RowIndex(std::size_t count, KeyAt keyAt) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, {{}, -1});
    mask_ = size - 1;
    for (std::size_t i = 0; i < count; ++i) {
      const ProcKey key = keyAt(i);
      std::size_t at = start(key);
      while (slots_[at].second >= 0 && !(slots_[at].first == key)) at = (at + 1) & mask_;
      if (slots_[at].second < 0) slots_[at] = {key, int(i)};
    }
  }

  std::size_t start(const ProcKey& key) const {
    // Pids and start times come in runs: mixed, so runs spread over the table.
    const std::uint64_t mixed = (std::uint64_t(std::uint32_t(key.pid)) << 32 ^ key.startTime) * 0x9E3779B97F4A7C15ull;
    return std::size_t(mixed >> 32) & mask_;
  }

  std::vector<std::pair<ProcKey, int>> slots_;  // -1: empty
  std::size_t mask_ = 0;
};

}  // namespace

ProcessTableModel::ProcessTableModel(QObject* parent) : QAbstractListModel(parent) {}

int ProcessTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ProcessTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const ProcInfo& p = rows_[std::size_t(index.row())];
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return QString::fromStdString(displayName(p.name));
  if (role == Qt::ToolTipRole && !p.path.empty()) return plainToolTip(QString::fromStdString(displayName(p.path)));
  return {};
}

bool ProcessTableModel::ended(int row) const {
  return !ended_.empty() && std::ranges::find(ended_, keyOf(rows_[std::size_t(row)])) != ended_.end();
}

void ProcessTableModel::hold(const std::vector<ProcInfo>& procs, const std::vector<ProcInfo>& running) {
  RowMap shownAt;
  shownAt.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) shownAt.emplace(keyOf(rows_[i]), int(i));
  std::vector<ProcInfo> out = procs;
  const auto place = [&](const ProcInfo& p) {
    const auto it = shownAt.find(keyOf(p));
    return it == shownAt.end() ? int(rows_.size()) : it->second;
  };
  // The ended stay as last seen, each in its place among the rows that are still there; past
  // the most kept, those that ended first go.
  std::unordered_set<ProcKey, KeyHash> live;
  live.reserve(running.size());
  for (const auto& p : running) live.insert(keyOf(p));
  std::vector<ProcKey> ended;
  for (const auto& key : ended_)
    if (!live.contains(key)) ended.push_back(key);
  const std::unordered_set<ProcKey, KeyHash> before(ended.begin(), ended.end());
  for (const auto& row : rows_)
    if (!live.contains(keyOf(row)) && !before.contains(keyOf(row))) ended.push_back(keyOf(row));
  if (ended.size() > kMostEnded) ended.erase(ended.begin(), ended.end() - std::ptrdiff_t(kMostEnded));
  const std::unordered_set<ProcKey, KeyHash> kept(ended.begin(), ended.end());
  for (const auto& row : rows_)
    if (kept.contains(keyOf(row))) out.push_back(row);
  std::stable_sort(out.begin(), out.end(), [&](const ProcInfo& a, const ProcInfo& b) { return place(a) < place(b); });
  ended_ = std::move(ended);
  show(out);
}

void ProcessTableModel::update(const std::vector<ProcInfo>& procs) {
  ended_.clear();
  show(procs);
}

void ProcessTableModel::show(const std::vector<ProcInfo>& procs) {
  // The rows as they will stand, pointing into `procs`: they are copied once, at the end, into
  // the rows' own storage, whose strings mostly have room for them already.
  std::vector<const ProcInfo*> wanted;
  wanted.reserve(procs.size());
  std::optional<RowIndex> target(std::in_place, procs);
  for (std::size_t i = 0; i < procs.size(); ++i)
    if (target->find(keyOf(procs[i])) == int(i)) wanted.push_back(&procs[i]);
  if (wanted.size() != procs.size()) target.emplace(wanted);  // a process was listed twice

  // 1. Rows whose process is gone leave, in runs from the bottom so earlier rows keep their numbers.
  for (int end = int(rows_.size()); end > 0;) {
    if (target->find(keyOf(rows_[std::size_t(end - 1)]))) {
      --end;
      continue;
    }
    int first = end - 1;
    while (first > 0 && !target->find(keyOf(rows_[std::size_t(first - 1)]))) --first;
    beginRemoveRows({}, first, end - 1);
    rows_.erase(rows_.begin() + first, rows_.begin() + end);
    endRemoveRows();
    end = first;
  }

  // 2. Newcomers join at the bottom.
  const RowIndex present(rows_);
  std::vector<const ProcInfo*> added;
  for (const ProcInfo* p : wanted)
    if (!present.find(keyOf(*p))) added.push_back(p);
  if (!added.empty()) {
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(added.size()) - 1);
    for (const ProcInfo* p : added) rows_.push_back(*p);
    endInsertRows();
  }

  // 3. Every row moves to its place and takes its new figures; persistent indexes (the view's
  // current row, its hover) move with their process.
  bool moved = false;
  for (std::size_t i = 0; i < rows_.size() && !moved; ++i) moved = !(keyOf(rows_[i]) == keyOf(*wanted[i]));
  if (moved) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
      after.push_back(createIndex(*target->find(keyOf(rows_[std::size_t(index.row())])), index.column()));
    }
    takeRows(wanted);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  } else {
    takeRows(wanted);
  }
  if (!rows_.empty()) emit dataChanged(index(0), index(int(rows_.size()) - 1));
}

void ProcessTableModel::takeRows(const std::vector<const ProcInfo*>& wanted) {
  rows_.resize(wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) rows_[i] = *wanted[i];
}

}  // namespace qel
