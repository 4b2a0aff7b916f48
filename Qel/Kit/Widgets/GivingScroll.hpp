#pragma once
// The part of a sheet that gives way: it asks for its content's whole height at the sheet's
// width, and scrolls when the window can't be that tall, so the parts above and below it (a
// header, a footer with its buttons) are never pushed out of sight.
#include <QScrollArea>

namespace qel {

class GivingScroll : public QScrollArea {
 public:
  GivingScroll(QWidget* content, int width, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int width_;
};

}  // namespace qel
