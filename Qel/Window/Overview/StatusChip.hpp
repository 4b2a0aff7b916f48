#pragma once
// A capsule with a symbol and a short value for the status row; read by accessibility (and
// shown as a tooltip) as its help text.
#include <QStringList>
#include <QWidget>

#include <string>

#include "Qel/Kit/Style/AdaptiveColor.hpp"

namespace qel {

class StatusChip : public QWidget {
  Q_OBJECT

 public:
  // It keeps the width of the widest of `text` and `forms`, so the chips beside it hold still as
  // its figure changes.
  StatusChip(std::string icon, const QString& text, AdaptiveColor tint, const QString& help, QStringList forms = {},
             QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  QSize sizeHint() const override { return hint_; }
  QSize minimumSizeHint() const override { return hint_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string icon_;
  QString text_;
  QStringList forms_;
  AdaptiveColor tint_;
  QSize hint_;  // measured once: its text never changes, and the column asks on every sample
};

}  // namespace qel
