#pragma once
// Whether the user is at a list whose rows act on processes: the pointer is over it, moving or
// at rest, or the keyboard has moved the focus into it. While so, the list holds its order
// still, so that the row under the pointer (or the focus) is the one the user aimed at;
// `released` says when to catch up. A pointer that merely rests counts: the user reads the row
// under it before the click, however the pointer came there (a sheet over the window closed,
// the window opened under it).
#include <QObject>

class QWidget;

namespace qel {

class ListEngagement : public QObject {
  Q_OBJECT

 public:
  explicit ListEngagement(QWidget* list);

  bool engaged() const;

 signals:
  // The pointer left the list, or the focus went out of it; told once that event is handled.
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool focusInside() const;
  void release();

  QWidget* list_;
  bool over_ = false;  // the pointer is over the list
};

}  // namespace qel
