#pragma once
// A label that shows its text as plain text (never markup, so names from outside are safe) in
// the bundled font and a palette colour that follows the appearance.
#include <QLabel>

#include "Qel/Kit/Style/AdaptiveColor.hpp"

namespace qel {

class PlainLabel : public QLabel {
  Q_OBJECT

 public:
  PlainLabel(const QString& text, double pixelSize, QFont::Weight weight, AdaptiveColor color,
             QWidget* parent = nullptr);

  void setColor(AdaptiveColor color);
  const AdaptiveColor& color() const { return color_; }
  // One line that ends in "…" where it is cut, with the whole text as its tool tip; it may then
  // be made narrower than its text.
  void setElided(bool elided);
  // The end of the text that stays whole where an elided text is cut (a pid that tells two of
  // the same name apart): only what comes before it ends in "…".
  void setKeptEnd(const QString& end);
  // The text as shown: cut short when elided and too long.
  QString shownText() const;

  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyColor();

  AdaptiveColor color_;
  bool elided_ = false;
  QString keptEnd_;
  // Wrapped words laid out for a width: the layouts ask for the same width several times a pass,
  // and again on every pass while another label's text changes. Kept with all it depends on.
  struct Wrapped {
    QString text;
    int width = -1;
    QFont font;
    QMargins margins;
    int frame = 0, margin = 0, indent = 0;
    QSize least, most;
    Qt::Alignment alignment;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool wraps = false;
    bool operator==(const Wrapped&) const = default;
  };
  mutable Wrapped wrapped_;
  mutable int wrappedHeight_ = 0;
};

}  // namespace qel
