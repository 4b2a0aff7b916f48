#include "Qel/Pages/Memory/BubbleGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Qel/Kit/Widgets/Elision.hpp"

namespace qel {

void bubbleHatch(double r, double inset, std::vector<QLineF>& out) {
  out.clear();
  const double inner = r - inset;
  if (!std::isfinite(r) || !(inner > 0)) return;
  // The line from (d, r) to (d + 2r, −r) is x + y = d + r: at distance |k|/√2 from the centre,
  // its chord has half length √(inner² − k²/2) around (k/2, k/2).
  for (double d = -2 * r; d < 2 * r; d += 6) {
    const double k = d + r, half2 = inner * inner - k * k / 2;
    if (!(half2 > 0)) continue;
    const double h = std::sqrt(half2 / 2);  // the half length along each axis
    out.emplace_back(QPointF(k / 2 - h, k / 2 + h), QPointF(k / 2 + h, k / 2 - h));
  }
}

double bubbleLineRoom(double r, double y, double height) {
  if (!std::isfinite(r) || !std::isfinite(y) || !std::isfinite(height) || height < 0) return 0;
  const double far = std::abs(y) + height / 2;
  if (!(far < r)) return 0;
  return std::max(2 * std::sqrt(r * r - far * far) - 2 * kBubbleLabelInset, 0.0);
}

BubbleLabel bubbleLabel(double r, const QString& name) {
  BubbleLabel label;
  if (r > kBubbleTwoLines) {
    label.band = BubbleLabelBand::nameAndSize;
    label.name = cutToCharacters(name, 11, 10);
    label.nameY = -7;
    label.sizeY = 8;
  } else if (r > kBubbleInitial) {
    label.band = BubbleLabelBand::initial;
    label.name = firstCharacters(name, 1);
  }
  return label;
}

QRectF ringChange(double radius, double width, double from, double to) {
  if (!std::isfinite(radius) || !std::isfinite(width) || !std::isfinite(from) || !std::isfinite(to)) return {};
  const double a = std::clamp(std::min(from, to), 0.0, 1.0), b = std::clamp(std::max(from, to), 0.0, 1.0);
  if (!(b > a) || !(radius > 0)) return {};
  constexpr double kTurn = 2 * std::numbers::pi;
  const auto point = [&](double share) {
    const double angle = -kTurn / 4 + kTurn * share;
    return QPointF(radius * std::cos(angle), radius * std::sin(angle));
  };
  double left = std::min(point(a).x(), point(b).x()), right = std::max(point(a).x(), point(b).x());
  double top = std::min(point(a).y(), point(b).y()), bottom = std::max(point(a).y(), point(b).y());
  // Where the band passes three, six or nine o'clock between the ends, it reaches out furthest.
  for (int quarter = 1; quarter < 4; ++quarter) {
    if (const double at = quarter / 4.0; at > a && at < b) {
      left = std::min(left, point(at).x()), right = std::max(right, point(at).x());
      top = std::min(top, point(at).y()), bottom = std::max(bottom, point(at).y());
    }
  }
  const double reach = std::max(width, 0.0) / 2 + 1;
  return QRectF(QPointF(left - reach, top - reach), QPointF(right + reach, bottom + reach));
}

}  // namespace qel
