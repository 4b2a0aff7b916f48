#pragma once
// The part of a sheet that gives way: it asks for its content's whole height at the sheet's
// width, and scrolls when the window can't be that tall, so the parts above and below it (a
// header, a footer with its buttons) are never pushed out of sight. At rest its lower edge never
// cuts across a label: the viewport ends above it, and the label waits for a scroll.
#include <QScrollArea>

namespace qel {

class GivingScroll : public QScrollArea {
 public:
  GivingScroll(QWidget* content, int width, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void endAboveCutLabels();

  int width_;
  int cutMargin_ = 0;
};

}  // namespace qel
