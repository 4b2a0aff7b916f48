#include "Qel/Sheets/SettingParts/TabBody.hpp"

#include "Qel/Kit/Style/Spacing.hpp"

namespace qel {

TabBody::TabBody(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
  column_->setContentsMargins(Space::sheet, 0, Space::sheet, Space::section);
  column_->setSpacing(Space::section);
}

QSize TabBody::minimumSizeHint() const {
  const QSize least = QWidget::minimumSizeHint();
  return column_->hasHeightForWidth() ? QSize(least.width(), 0) : least;
}

void TabBody::sync() {
  for (const auto& s : syncs_) s();
}

}  // namespace qel
