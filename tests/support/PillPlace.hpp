#pragma once
// Where a segmented control draws its option `index`, worked out as the control lays its pills
// out: its titles measured in its font. An empty rectangle for an option it doesn't have.
#include <QFontMetricsF>
#include <QRectF>

#include <vector>

#include "Qel/Kit/Buttons/PillSegment.hpp"

namespace qel::test {

inline QRectF pillPlace(const PillSegment& segment, int index) {
  const QFontMetricsF metrics(segment.font());
  std::vector<double> widths;
  for (const QString& title : segment.titles()) widths.push_back(metrics.horizontalAdvance(title));
  const auto pills = layoutPills(widths, metrics.height()).pills;
  return index >= 0 && std::size_t(index) < pills.size() ? pills[std::size_t(index)] : QRectF();
}

}  // namespace qel::test
