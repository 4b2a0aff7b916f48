#include "Qel/Kit/Widgets/PlainLabel.hpp"

#include <QPainter>

#include <algorithm>

#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Widgets/Elision.hpp"
#include "Qel/Kit/Widgets/PlainToolTip.hpp"

namespace qel {

PlainLabel::PlainLabel(const QString& text, double pixelSize, QFont::Weight weight, AdaptiveColor color,
                       QWidget* parent)
    : QLabel(parent), color_(std::move(color)) {
  setTextFormat(Qt::PlainText);
  setText(text);
  setFont(Fonts::text(pixelSize, weight));
  applyColor();
  connect(Palette::notifier(), &AppearanceNotifier::qelAppearanceChanged, this, &PlainLabel::applyColor);
}

void PlainLabel::setColor(AdaptiveColor color) {
  color_ = std::move(color);
  applyColor();
}

void PlainLabel::setElided(bool elided) {
  elided_ = elided;
  letElide(this, elided);
  if (elided) setWordWrap(false);
  updateGeometry();
  update();
}

void PlainLabel::setKeptEnd(const QString& end) {
  keptEnd_ = end;
  update();
}

QString PlainLabel::shownText() const {
  if (!elided_) return text();
  const QFontMetrics metrics = fontMetrics();
  const int width = contentsRect().width();
  if (keptEnd_.isEmpty() || !text().endsWith(keptEnd_) || metrics.horizontalAdvance(text()) <= width)
    return metrics.elidedText(text(), Qt::ElideRight, width);
  const QString head = text().chopped(keptEnd_.size());
  return metrics.elidedText(head, Qt::ElideRight, std::max(0, width - metrics.horizontalAdvance(keptEnd_))) + keptEnd_;
}

QSize PlainLabel::minimumSizeHint() const {
  if (!elided_) return QLabel::minimumSizeHint();
  // Room for a letter or two and the ellipsis.
  return {fontMetrics().horizontalAdvance(QStringLiteral("MM…")), QLabel::minimumSizeHint().height()};
}

int PlainLabel::heightForWidth(int width) const {
  const Wrapped asked{text(),        width,         font(),      contentsMargins(), frameWidth(), margin(), indent(),
                      minimumSize(), maximumSize(), alignment(), layoutDirection(), wordWrap()};
  if (!(asked == wrapped_)) {
    wrappedHeight_ = QLabel::heightForWidth(width);
    wrapped_ = asked;
  }
  return wrappedHeight_;
}

void PlainLabel::paintEvent(QPaintEvent* event) {
  if (!elided_) {
    QLabel::paintEvent(event);
    return;
  }
  const QString shown = shownText();
  const QString tip = shown == text() ? QString() : plainToolTip(text());
  if (toolTip() != tip) setToolTip(tip);
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shown);
}

void PlainLabel::applyColor() {
  QPalette p;  // only this role is set; the rest follows the application
  p.setColor(QPalette::WindowText, color_.resolve());
  setPalette(p);
}

}  // namespace qel
