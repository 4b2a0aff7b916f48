#include "Qel/Kit/Charts/Sparkline.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Qel/Kit/Style/Palette.hpp"

namespace qel {

double sparklineScale(std::span<const double> values, std::optional<double> maxValue) {
  // A scale of zero, below zero or not a number would put every point nowhere; it counts as
  // automatic.
  if (maxValue && std::isfinite(*maxValue) && *maxValue > 0) return *maxValue;
  std::optional<double> largest;
  for (double v : values)
    if (std::isfinite(v) && (!largest || v > *largest)) largest = v;
  if (!largest) return 1.2;
  return std::max(std::min(*largest * 1.2, std::numeric_limits<double>::max()), 1.0);
}

std::vector<QPointF> sparklinePoints(std::span<const double> values, std::optional<double> maxValue, QSizeF size) {
  std::vector<QPointF> out;
  const std::size_t n = values.size();
  if (n < 2) return out;
  const double s = sparklineScale(values, maxValue);
  const double w = size.width(), h = size.height();
  const double step = w / double(n - 1);
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double v = std::isfinite(values[i]) ? values[i] : 0.0;
    const double c = std::clamp(v / s, 0.0, 1.0);
    out.emplace_back(step * double(i), (h - 2) - (h - 4) * c);
  }
  return out;
}

std::vector<SparklineStrip> sparklineStrips(std::span<const QPointF> points, double width) {
  std::vector<SparklineStrip> out;
  const std::size_t n = points.size();
  if (n < 2) return out;
  // The line's edge and its soft rim reach about two pixels from a point; a strip's line begins
  // and ends four pixels or more beyond its columns, so its ends are nowhere near them.
  const double step = std::max(points[1].x() - points[0].x(), 1e-3);
  const std::size_t beyond = std::size_t(std::min(std::ceil(4 / step), double(n)));
  const int outside = 4;
  for (std::size_t a = 0; a + 1 < n; a += kSparklineStripSteps) {
    const std::size_t b = std::min(a + kSparklineStripSteps, n - 1);
    SparklineStrip strip;
    strip.left = a == 0 ? -outside : int(std::floor(points[a].x()));
    strip.right = b == n - 1 ? int(std::ceil(width)) + outside : int(std::floor(points[b].x()));
    strip.from = a > beyond ? a - beyond : 0;
    strip.to = std::min(n - 1, b + beyond);
    if (strip.right > strip.left) out.push_back(strip);
  }
  return out;
}

Sparkline::Sparkline(AdaptiveColor color, std::optional<double> maxValue, QWidget* parent)
    : QWidget(parent), color_(std::move(color)), maxValue_(maxValue) {
  Palette::followAppearance(this);
}

void Sparkline::setValues(std::vector<double> values) {
  values_ = std::move(values);
  update();
}

void Sparkline::setMaxValue(std::optional<double> maxValue) {
  maxValue_ = maxValue;
  update();
}

void Sparkline::paintEvent(QPaintEvent*) {
  const QSizeF size = this->size();
  const auto points = sparklinePoints(values_, maxValue_, size);
  if (points.empty()) return;
  const QColor color = color_.resolve();
  QColor top = color, bottom = color;
  top.setAlphaF(0.32f);
  bottom.setAlphaF(0);
  QLinearGradient fade(0, 0, 0, size.height());
  fade.setColorAt(0, top);
  fade.setColorAt(1, bottom);
  const QPen pen(color, 1.4);

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  for (const SparklineStrip& strip : sparklineStrips(points, size.width())) {
    // The line from `from` to `to`, and the area under it.
    QPainterPath line(points[strip.from]);
    for (std::size_t i = strip.from + 1; i <= strip.to; ++i) line.lineTo(points[i]);
    QPainterPath area = line;
    area.lineTo(points[strip.to].x(), size.height());
    area.lineTo(points[strip.from].x(), size.height());
    area.closeSubpath();
    area.setFillRule(Qt::WindingFill);
    p.save();
    p.setClipRect(QRect(strip.left, -2, strip.right - strip.left, int(std::ceil(size.height())) + 4));
    p.fillPath(area, fade);
    p.strokePath(line, pen);
    p.restore();
  }
}

}  // namespace qel
