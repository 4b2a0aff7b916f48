#pragma once
// The widths of texts set in one font, each text shaped once. A view asked for its size on every
// sample (a tab's title and figure, the words a layout measures) looks its words up rather than
// shaping them again. It keeps the last few dozen texts: a figure that changes every second
// comes and goes.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace qel {

class TextWidths {
 public:
  explicit TextWidths(const QFont& font = QFont());

  const QFont& font() const { return font_; }
  const QFontMetricsF& metrics() const { return metrics_; }
  // What QFontMetricsF::horizontalAdvance says for `text` in this font.
  double of(const QString& text);

 private:
  static constexpr qsizetype kKept = 64;

  QFont font_;
  QFontMetricsF metrics_;
  QHash<QString, double> widths_;
};

}  // namespace qel
