#include "Qel/Kit/Widgets/ClearScroller.hpp"

namespace qel {

QScrollArea* clearScroller(QWidget* content, QWidget* parent, Qt::Orientation along) {
  auto* scroll = new QScrollArea(parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  if (along == Qt::Vertical) scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  else scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  if (content) holdClear(scroll, content);
  return scroll;
}

void holdClear(QScrollArea* scroll, QWidget* content) {
  scroll->setWidget(content);
  content->setAutoFillBackground(false);  // after setWidget, which turns it on
}

}  // namespace qel
