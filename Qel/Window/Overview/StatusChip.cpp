#include "Qel/Window/Overview/StatusChip.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Qel/Kit/OneTaskPaint.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Glyphs.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Kit/Widgets/PlainToolTip.hpp"

namespace qel {

namespace {
constexpr double kIcon = 14;  // the icon font draws its symbols a little inside their size
}

StatusChip::StatusChip(std::string icon, const QString& text, AdaptiveColor tint, const QString& help,
                       QStringList forms, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), text_(text), forms_(std::move(forms)), tint_(std::move(tint)) {
  setFont(Fonts::text(Type::footnote));
  const QFontMetricsF fm(font());
  double widest = fm.horizontalAdvance(text_);
  for (const QString& form : forms_) widest = std::max(widest, fm.horizontalAdvance(form));
  hint_ = {int(std::ceil(10 + kIcon + 5 + widest + 10)), int(std::ceil(fm.height() + 10))};
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setToolTip(plainToolTip(help));
  setAccessibleName(help);
  Palette::followAppearance(this);
}

void StatusChip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(rect());
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::adaptiveOpacity(0.045, 0.045).resolve());
  // Its round ends are enough spans for the raster engine to hand to its pool.
  paintInBands(p, r, [&] { p.drawRoundedRect(r, r.height() / 2, r.height() / 2); });
  Glyphs::draw(p, QRectF(10, 0, kIcon, r.height()), icon_, kIcon, tint_.resolve());
  p.setPen(Palette::secondaryText().resolve());
  p.setFont(font());
  // A row too narrow for every chip squeezes them: end the text with an ellipsis, never mid-figure.
  // In room kept for a wider figure the text stands in the middle of it.
  const QFontMetricsF fm(font());
  const double room = r.width() - (10 + kIcon + 5) - 3;
  const QString shown = fm.elidedText(text_, Qt::ElideRight, room);
  const double spare = std::max(0.0, r.width() - (10 + kIcon + 5) - 10 - fm.horizontalAdvance(shown));
  p.drawText(QRectF(10 + kIcon + 5 + std::floor(spare / 2), 0, r.width(), r.height()),
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

}  // namespace qel
