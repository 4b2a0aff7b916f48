#include "Qel/Kit/Buttons/PillButton.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Qel/Kit/Style/FocusRing.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Legible.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Kit/WrappedText.hpp"
#include "Qel/Text/Unbreakable.hpp"

namespace qel {

PillButton::PillButton(const QString& text, double pixelSize, QFont::Weight weight, AdaptiveColor ink,
                       AdaptiveColor fill, QSize padding, QWidget* parent)
    : QAbstractButton(parent), ink_(ink), fill_(fill), padding_(padding) {
  setText(text);
  setFont(Fonts::text(pixelSize, weight));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(text);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  Palette::followAppearance(this);
}

PillButton* PillButton::primary(const QString& text, QWidget* parent) {
  return new PillButton(text, Type::callout, QFont::DemiBold, Palette::ink(), Palette::paper(), QSize(30, 9), parent);
}

PillButton::Look PillButton::look(const QColor& fill, const QColor& ink, const QColor& ground) {
  Look look{fill, ink};
  if (fill.alpha() == 255 && Legible::contrast(fill, ground) < 1.25) std::swap(look.fill, look.ink);
  look.ink = Legible::text(look.ink, Legible::over(ground, look.fill));
  return look;
}

void PillButton::setWordWrap(bool wrap) {
  wrap_ = wrap;
  QSizePolicy policy = sizePolicy();
  policy.setHeightForWidth(wrap);
  setSizePolicy(policy);
  updateGeometry();
}

QSize PillButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 2 * padding_.width(), metrics.height() + 2 * padding_.height()};
}

// The words as a wrapping button draws them: "1.4 GB" stays on one line.
QString PillButton::shownText() const {
  return wrap_ ? QString::fromStdString(keepFiguresWithUnits(text().toStdString())) : text();
}

QSize PillButton::minimumSizeHint() const {
  if (!wrap_) return sizeHint();
  const int word = int(std::ceil(widestWord(QFontMetricsF(font()), shownText())));
  return {std::min(word + 2 * padding_.width(), sizeHint().width()), sizeHint().height()};
}

int PillButton::heightForWidth(int width) const {
  if (!wrap_) return sizeHint().height();
  const double room = width - 2 * padding_.width();
  const int lines = int(std::ceil(wrappedHeight(QFontMetricsF(font()), shownText(), room)));
  return std::max(lines, QFontMetrics(font()).height()) + 2 * padding_.height();
}

void PillButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(rect());
  const Look colours = look(fill_.resolve(), ink_.resolve(), Legible::ground());
  p.setPen(Qt::NoPen);
  p.setBrush(colours.fill);
  p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  p.setPen(colours.ink);
  p.setFont(font());
  if (wrap_)
    drawWrapped(p, box.adjusted(padding_.width(), 0, -padding_.width(), 0), Qt::AlignCenter, shownText());
  else
    p.drawText(box, Qt::AlignCenter, text());
  // A solid pill takes the ring inside its fill, where it reads; a faint one keeps it at the edge.
  if (!focusRingShown(this)) return;
  if (colours.fill.alpha() == 255)
    paintFocusRing(p, box, box.height() / 2, colours.fill);
  else
    paintFocusRing(p, box, box.height() / 2);
}

}  // namespace qel
