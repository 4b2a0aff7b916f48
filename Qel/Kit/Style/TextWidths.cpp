#include "Qel/Kit/Style/TextWidths.hpp"

namespace qel {

TextWidths::TextWidths(const QFont& font) : font_(font), metrics_(font) {}

double TextWidths::of(const QString& text) {
  if (const auto it = widths_.constFind(text); it != widths_.cend()) return *it;
  if (widths_.size() >= kKept) widths_.clear();
  const double width = metrics_.horizontalAdvance(text);
  widths_.insert(text, width);
  return width;
}

}  // namespace qel
