#pragma once
// The sixty-second line chart: values left to right as a line over an area that fades from the
// line's colour to nothing at the bottom.
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <cstddef>

#include <optional>
#include <span>
#include <vector>

#include "Qel/Kit/Style/AdaptiveColor.hpp"

namespace qel {

// The value drawn at the top: `maxValue` when it is a usable scale, else the largest value
// times 1.2 but at least 1 (so small series never fill the height).
double sparklineScale(std::span<const double> values, std::optional<double> maxValue);

// The line's points in a chart of `size`: spread evenly across the width, a value of 0 two
// pixels above the bottom and a full-scale value two below the top, clamped between. Empty
// with fewer than two values. A value that is not a number sits at 0.
std::vector<QPointF> sparklinePoints(std::span<const double> values, std::optional<double> maxValue, QSizeF size);

// A jagged line crosses each row of its chart dozens of times, more than the raster engine's
// pool of cells holds: it would rasterise the line again and again with smaller bands and a
// larger pool, a dozen times over. The chart is drawn a few steps at a time instead, each strip
// clipped to its own whole columns and drawing the line and area of its points and of enough
// points either side that every pixel comes out as if drawn at once. The strips share their
// edges and together cover the chart and the line's ends.
inline constexpr std::size_t kSparklineStripSteps = 6;
struct SparklineStrip {
  int left = 0;  // the columns from `left` up to `right`
  int right = 0;
  std::size_t from = 0;  // the points drawn
  std::size_t to = 0;
  bool operator==(const SparklineStrip&) const = default;
};
std::vector<SparklineStrip> sparklineStrips(std::span<const QPointF> points, double width);

class Sparkline : public QWidget {
  Q_OBJECT

 public:
  Sparkline(AdaptiveColor color, std::optional<double> maxValue = std::nullopt, QWidget* parent = nullptr);

  void setValues(std::vector<double> values);
  void setMaxValue(std::optional<double> maxValue);
  const std::vector<double>& values() const { return values_; }

  QSize sizeHint() const override { return {120, 28}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> values_;
  AdaptiveColor color_;
  std::optional<double> maxValue_;
};

}  // namespace qel
