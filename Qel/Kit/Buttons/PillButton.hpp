#pragma once
// A short word on a capsule ("Done", "View"): its width follows the text, its colours follow the
// appearance. It shows the keyboard focus. An opaque capsule that would melt into the window's
// ground trades colours with its words, so an enabled button never reads as switched off.
#include <QAbstractButton>

#include "Qel/Kit/Style/AdaptiveColor.hpp"

namespace qel {

class PillButton : public QAbstractButton {
  Q_OBJECT

 public:
  PillButton(const QString& text, double pixelSize, QFont::Weight weight, AdaptiveColor ink, AdaptiveColor fill,
             QSize padding, QWidget* parent = nullptr);
  // The sheets' main button ("Done", "Save image…"): 14 semibold ink on a pale capsule, which
  // on a light ground turns into pale words on an ink capsule.
  static PillButton* primary(const QString& text, QWidget* parent = nullptr);

  // The capsule and word colours drawn on `ground`.
  struct Look {
    QColor fill, ink;
  };
  static Look look(const QColor& fill, const QColor& ink, const QColor& ground);

  // Words that may go on more lines where the button is given less width than one line takes
  // (a button stretched across a narrow card): it is then as narrow as its widest word and as
  // tall as its lines. Off, it is always one line, its width following the text.
  void setWordWrap(bool wrap);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return wrap_; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString shownText() const;

  AdaptiveColor ink_;
  AdaptiveColor fill_;
  QSize padding_;
  bool wrap_ = false;
};

}  // namespace qel
