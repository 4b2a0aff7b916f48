#include "Qel/Pages/Disk/DiskPlatterGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QRectF>

#include "Qel/Kit/Charts/ChartKit.hpp"

namespace qel {

namespace {

// Between the "Now" tick's middle and a label beside it: half the tick's width and a little air.
constexpr double kTickClearance = 2;
// A peak dot's radius, and the air kept between it and text.
constexpr double kDotRadius = 4, kDotClearance = 2;

double finiteRate(double v) { return std::isfinite(v) ? std::max(v, 0.0) : 0.0; }

double angleOf(std::size_t i, std::size_t n) { return 2 * Chart::kPi * (double(i) + 0.5) / double(n) - Chart::kPi / 2; }

// The used, purgeable and free stretches of the ring, from the top, clockwise.
std::vector<SpaceSegment> spaceSegments(const DiskDetail& detail) {
  std::vector<SpaceSegment> space;
  const double t = detail.total > 1 ? double(detail.total) : 1.0;
  // Everything the user can't write counts as used, the blocks kept for root too, so the three
  // stretches close the ring.
  const double used = detail.free < detail.total ? double(detail.total - detail.free) : 0.0;
  const double rest = std::max(double(detail.free) - double(detail.purgeable), 0.0);
  const std::pair<double, SpaceTone> parts[] = {{used / t, SpaceTone::used},
                                                {double(detail.purgeable) / t, SpaceTone::purgeable},
                                                {rest / t, SpaceTone::free}};
  double a = -Chart::kPi / 2, left = 1;
  for (const auto& [f, tone] : parts) {
    if (!(f > 0.002) || !(left > 0.002)) continue;
    const double span = 2 * Chart::kPi * std::min(f, left);
    left -= std::min(f, left);
    const double trim = std::min(0.009, span / 4);
    space.push_back({a + trim, a + span - trim, tone});
    a += span;
  }
  return space;
}

// How far along `angle` a box's middle must move from where it lies on another's middle for the
// two to part, `size` being the sum of their sizes.
double reachAlong(QSizeF size, double angle) {
  const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
  return std::min(c > 1e-9 ? size.width() / 2 / c : 1e9, s > 1e-9 ? size.height() / 2 / s : 1e9);
}

// The dot at the highest of `values` (above 1 MB/s only) and where its label goes: outside the
// read wave, or inside the write wave. Neither the write dot nor its label lies on the middle's
// text: the dot steps out along its ray, no further than the base circle, and the label goes out
// past its dot. The write label keeps far enough from its dot not to cover it.
std::optional<PeakMark> peakMark(const DiskPlatter& p, std::span<const double> values, bool outward, QSizeF middle,
                                 QSizeF label) {
  const std::size_t n = values.size();
  std::size_t at = 0;
  double top = -1;
  for (std::size_t i = 0; i < n; ++i)
    if (finiteRate(values[i]) > top) top = finiteRate(values[at = i]);
  if (!(top > 1'000'000)) return std::nullopt;
  const double f = std::min(top / p.scale, 1.0);
  double r = outward ? p.outer + 0.08 * (p.outer - p.base) * f + 10 : p.inner - 0.08 * (p.base - p.inner) * f - 10;
  const double angle = angleOf(at, n);
  double labelR = outward ? r + 14 : r - 14;
  if (!outward && middle.isValid()) {
    const QRectF block(p.centre - QPointF(middle.width(), middle.height()) / 2, middle);
    const auto onBlock = [&](double radius, QSizeF size) {
      const QPointF at = Chart::polar(p.centre, radius, angle);
      return QRectF(at - QPointF(size.width(), size.height()) / 2, size).intersects(block);
    };
    const QSizeF dot(2 * (kDotRadius + kDotClearance), 2 * (kDotRadius + kDotClearance));
    while (onBlock(r, dot) && r < p.base) r = std::min(r + 1, p.base);
    const double away = std::max(14.0, reachAlong(label + dot, angle));
    labelR = r - away;
    if (onBlock(labelR, label)) {
      labelR = r + away;
      while (onBlock(labelR, label) && labelR < p.base) labelR += 1;
    }
  }
  QPointF place = Chart::polar(p.centre, labelR, angle);
  // A peak in the newest or oldest seconds sits by the "Now" tick, which would cross its label:
  // the label steps aside to its dot's side of the tick.
  if (label.isValid()) {
    const double tickTop = p.centre.y() - p.outer - 4, tickFoot = p.centre.y() - p.inner + 4;
    const double clear = label.width() / 2 + kTickClearance;
    if (std::abs(place.x() - p.centre.x()) < clear && place.y() + label.height() / 2 > tickTop &&
        place.y() - label.height() / 2 < tickFoot)
      place.setX(p.centre.x() + (std::cos(angle) < 0 ? -clear : clear));
  }
  return PeakMark{Chart::polar(p.centre, r, angle), place, top};
}

QRectF boxAt(QPointF centre, QSizeF size) { return {centre - QPointF(size.width(), size.height()) / 2, size}; }

// Where one rate label may stand once the other is placed: off it, off the middle's text, off
// both dots and clear of the "Now" tick.
bool freePlace(const DiskPlatter& p, QPointF at, QPointF other, QSizeF middle, QSizeF label) {
  const QRectF box = boxAt(at, label);
  const QSizeF apart(kDotClearance, kDotClearance);
  if (box.intersects(boxAt(other, label + apart))) return false;
  if (middle.isValid() && box.intersects(boxAt(p.centre, middle))) return false;
  const QSizeF dot(2 * (kDotRadius + kDotClearance), 2 * (kDotRadius + kDotClearance));
  for (const auto& peak : {p.readPeak, p.writePeak})
    if (peak && box.intersects(boxAt(peak->dot, dot))) return false;
  const double tickTop = p.centre.y() - p.outer - 4, tickFoot = p.centre.y() - p.inner + 4;
  return !(std::abs(at.x() - p.centre.x()) < label.width() / 2 + kTickClearance && box.bottom() > tickTop &&
           box.top() < tickFoot);
}

// A read and a write peak in the same few seconds put their labels side by side on one ray,
// where the write label, pushed out past its dot by the middle's text, can meet the read label or
// its dot. One label then steps up or down, as little as it takes, to where nothing else is: the
// write label first, else the read label. Labels never lie on each other.
void partLabels(DiskPlatter& p, QSizeF middle, QSizeF label) {
  if (!p.readPeak || !p.writePeak || !label.isValid()) return;
  PeakMark& read = *p.readPeak;
  PeakMark& write = *p.writePeak;
  const QSizeF dot(2 * (kDotRadius + kDotClearance), 2 * (kDotRadius + kDotClearance));
  const QRectF readBox = boxAt(read.label, label), writeBox = boxAt(write.label, label);
  if (!writeBox.intersects(boxAt(read.label, label + QSizeF(kDotClearance, kDotClearance))) &&
      !writeBox.intersects(boxAt(read.dot, dot)) && !readBox.intersects(boxAt(write.dot, dot)))
    return;
  const double reach = 3 * (label.height() + dot.height());
  for (auto [mark, other] : {std::pair{&write, &read}, std::pair{&read, &write}})
    for (double dy = 1; dy <= reach; ++dy)
      for (const double sign : {-1.0, 1.0}) {
        const QPointF to(mark->label.x(), mark->label.y() + sign * dy);
        if (freePlace(p, to, other->label, middle, label)) {
          mark->label = to;
          return;
        }
      }
  // Nowhere free of everything: apart from each other all the same.
  write.label.setY(read.label.y() + (write.label.y() < read.label.y() ? -1 : 1) * (label.height() + kDotClearance));
}

}  // namespace

DiskPlatter diskPlatter(const DiskDetail& detail, std::span<const double> reads, std::span<const double> writes,
                        double side, QSizeF middle, QSizeF label) {
  DiskPlatter p;
  if (!(side > 0) || !std::isfinite(side)) return p;
  p.centre = {side / 2, side / 2};
  p.ring = std::max(side / 2 - 26, 0.0);

  p.space = spaceSegments(detail);

  const std::size_t n = std::min(reads.size(), writes.size());
  if (n < 2 || p.ring <= 0) return p;
  p.activity = true;
  p.base = 0.56 * p.ring;
  p.outer = 0.75 * p.ring;
  p.inner = 0.38 * p.ring;
  double top = 2'000'000;
  for (std::size_t i = 0; i < n; ++i) top = std::max({top, finiteRate(reads[i]), finiteRate(writes[i])});
  p.scale = 1.1 * top;

  for (std::size_t i = 0; i < n; ++i) {
    const double angle = angleOf(i, n);
    const double fr = std::clamp(finiteRate(reads[i]) / p.scale, 0.0, 1.0);
    const double fw = std::clamp(finiteRate(writes[i]) / p.scale, 0.0, 1.0);
    p.reads.push_back(Chart::polar(p.centre, p.base + (p.outer - p.base) * fr, angle));
    p.writes.push_back(Chart::polar(p.centre, p.base - (p.base - p.inner) * fw, angle));
    p.baseline.push_back(Chart::polar(p.centre, p.base, angle));
  }

  p.readPeak = peakMark(p, reads.first(n), true, middle, label);
  p.writePeak = peakMark(p, writes.first(n), false, middle, label);
  partLabels(p, middle, label);
  return p;
}

}  // namespace qel
