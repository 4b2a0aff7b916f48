#pragma once
// The scrolling list of process rows. A click on a row's circle toggles its process in the
// selection; a click on its name or ellipsis asks for its details. From the keyboard, Space
// toggles the current row and Return opens its details; the keyboard coming in always finds a
// current row, the first in sight when the last one has gone. The list scrolls on past its last
// row (64 pixels, more where the action bar is taller) so that row can clear the action bar, and
// says so in words when it is empty.
#include <QListView>

#include <cstdint>
#include <functional>

namespace qel {

class ProcessTableModel;

class ProcessListView : public QListView {
  Q_OBJECT

 public:
  static constexpr int kTail = 64;
  // The rows the list asks for, above the selection's bar: a column that can't give it them
  // scrolls rather than squeeze it.
  static constexpr int kLeastRows = 2;

  ProcessListView(ProcessTableModel& model, QWidget* parent = nullptr);

  // A click or key on a row's circle: never on a row whose process ended.
  std::function<void(std::int32_t)> onToggle;
  // On its name or details: `ended` for a row whose process ended while the list held still.
  std::function<void(std::int32_t pid, bool ended)> onDetails;
  // The words shown while there is no row.
  void setEmptyText(const QString& text);
  // How far the list runs on past its last row: kTail, or more for a bar grown taller.
  void setTail(int tail);
  // Lays the rows out now rather than in the next turn of the event loop, as Qt would after the
  // model changed: the tick's changes then reach the screen in one paint, not two.
  void layOutNow() { executeDelayedItemsLayout(); }
  QSize sizeHint() const override;

 protected:
  void updateGeometries() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void act(const QModelIndex& index, double x);

  ProcessTableModel& model_;
  QString emptyText_;
  int tail_ = kTail;
  QPersistentModelIndex pressed_;
};

}  // namespace qel
