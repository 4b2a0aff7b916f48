#include "Qel/Kit/Style/Glyphs.hpp"

#include <QPainter>

#include "Qel/Kit/Style/Fonts.hpp"

namespace qel::Glyphs {

std::optional<char16_t> codepoint(std::string_view name) {
  for (const auto& g : all)
    if (g.name == name) return g.codepoint;
  return std::nullopt;
}

QString text(std::string_view name) {
  const auto c = codepoint(name);
  return c ? QString(QChar(*c)) : QString();
}

void draw(QPainter& painter, const QRectF& box, std::string_view name, double pixelSize, const QColor& color) {
  const QString glyph = text(name);
  if (glyph.isEmpty()) return;
  painter.save();
  painter.setFont(Fonts::icons(pixelSize));
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter, glyph);
  painter.restore();
}

}  // namespace qel::Glyphs
