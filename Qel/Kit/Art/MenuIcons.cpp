#include "Qel/Kit/Art/MenuIcons.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Qel/Kit/Art/MenuIconGeometry.hpp"
#include "Qel/Kit/Art/RunnerArt.hpp"
#include "Qel/Kit/Art/TrayInk.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

QImage canvas(QSizeF size, double dpr) {
  const double ratio = std::isfinite(dpr) && dpr > 0 ? std::min(dpr, 8.0) : 1.0;
  QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

// `ink` at `share` for a faint part; on a known ground, at least at the share that stands out
// where the part covers `cover` of a pixel at most (a stroke thinner than two pixels rarely
// covers one whole).
QColor faint(QColor ink, double share, const std::optional<QColor>& ground, double cover = 1) {
  if (ground) share = std::min(1.0, trayFaintShare(ink, *ground, share * cover) / cover);
  QColor c = ink;
  c.setAlphaF(float(ink.alphaF() * share));
  return c;
}

QPen roundPen(QColor ink, double width) { return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void paintRing(QPainter& p, const MenuIconInputs& in, QColor ink) {
  p.setPen(roundPen(ink, 1.3));
  for (const QLineF& spoke : ringSpokes(in.cpuHist)) p.drawLine(spoke);
}

void paintBars(QPainter& p, const MenuIconInputs& in, QColor ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  for (const QRectF& bar : barRects(in.cpuHist)) p.drawRoundedRect(bar, 0.7, 0.7);
}

void paintWave(QPainter& p, const MenuIconInputs& in, QColor ink) {
  const auto points = wavePoints(in.cpuHist);
  if (points.size() < 2) return;
  p.setPen(roundPen(ink, 1.5));
  p.drawPolyline(points.data(), int(points.size()));
}

void paintGauge(QPainter& p, const MenuIconInputs& in, QColor ink, const std::optional<QColor>& ground) {
  const Gauge g = gaugeShape(in.cpu);
  const QRectF box(g.centre.x() - g.radius, g.centre.y() - g.radius, 2 * g.radius, 2 * g.radius);
  auto arc = [&](double sweep) {
    QPainterPath path;
    path.arcMoveTo(box, g.startDegrees);
    path.arcTo(box, g.startDegrees, sweep);
    return path;
  };
  p.strokePath(arc(g.trackSweep), roundPen(faint(ink, 0.3, ground), 2.2));
  p.strokePath(arc(g.valueSweep), roundPen(ink, 2.2));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(g.hub);
}

void paintDot(QPainter& p, const MenuIconInputs& in, QColor ink, const std::optional<QColor>& ground) {
  const Dot d = dotShape(in.cpu);
  p.setPen(QPen(faint(ink, 0.35, ground, 0.8), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(d.centre, d.ringDiameter / 2, d.ringDiameter / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(d.centre, d.discRadius, d.discRadius);
}

}  // namespace

bool isRunner(MenuIconStyle style) { return style >= MenuIconStyle::cat; }

std::string menuIconTitle(MenuIconStyle style) {
  switch (style) {
    case MenuIconStyle::auto_: return L("Automatic");
    case MenuIconStyle::logo: return L("Logo");
    case MenuIconStyle::ring: return L("Load ring");
    case MenuIconStyle::bars: return L("Bars");
    case MenuIconStyle::gauge: return L("Gauge");
    case MenuIconStyle::wave: return L("Line");
    case MenuIconStyle::dot: return L("Dot");
    case MenuIconStyle::cat: return L("Cat");
    case MenuIconStyle::dog: return L("Dog");
    case MenuIconStyle::slime: return L("Slime");
    case MenuIconStyle::drop: return L("Drop");
    case MenuIconStyle::coffee: return L("Coffee");
    case MenuIconStyle::newtonCradle: return L("Newton's cradle");
    case MenuIconStyle::engine: return L("Engine");
    case MenuIconStyle::mochi: return L("Mochi");
  }
  return {};
}

std::string menuIconDetail(MenuIconStyle style) {
  switch (style) {
    case MenuIconStyle::auto_: return L("The Qel logo, turning into the load ring when the CPU is busy");
    case MenuIconStyle::logo: return L("Always the Qel logo");
    case MenuIconStyle::ring: return L("CPU usage over the last 20 seconds, as a ring");
    case MenuIconStyle::bars: return L("CPU usage over the last 9 seconds, as bars");
    case MenuIconStyle::gauge: return L("An arc that fills up to the current CPU usage");
    case MenuIconStyle::wave: return L("CPU usage over the last 20 seconds, as a line");
    case MenuIconStyle::dot: return L("A dot that grows as the CPU gets busier");
    case MenuIconStyle::cat: return L("A running cat that speeds up as the CPU gets busier");
    case MenuIconStyle::dog: return L("A running dog that speeds up as the CPU gets busier");
    case MenuIconStyle::slime: return L("A slime that stretches faster as the CPU gets busier");
    case MenuIconStyle::drop: return L("A drop that ripples faster as the CPU gets busier");
    case MenuIconStyle::coffee: return L("A cup of coffee that steams faster as the CPU gets busier");
    case MenuIconStyle::newtonCradle: return L("A Newton's cradle that swings faster as the CPU gets busier");
    case MenuIconStyle::engine: return L("An engine that runs faster as the CPU gets busier");
    case MenuIconStyle::mochi: return L("A mochi being pounded faster as the CPU gets busier");
  }
  return {};
}

std::vector<int> menuIconShape(MenuIconStyle style, const MenuIconInputs& in, double dpr) {
  std::vector<int> shape;
  const auto add = [&shape, dpr](std::initializer_list<double> values) {
    for (const double v : values) shape.push_back(int(std::lround(v * dpr * 8)));
  };
  switch (style) {
    case MenuIconStyle::auto_:
      shape.push_back(in.busy);
      if (!in.busy) break;
      [[fallthrough]];
    case MenuIconStyle::ring:
      for (const QLineF& s : ringSpokes(in.cpuHist)) add({s.x1(), s.y1(), s.x2(), s.y2()});
      break;
    case MenuIconStyle::bars:
      for (const QRectF& r : barRects(in.cpuHist)) add({r.x(), r.y(), r.width(), r.height()});
      break;
    case MenuIconStyle::wave:
      for (const QPointF& p : wavePoints(in.cpuHist)) add({p.x(), p.y()});
      break;
    case MenuIconStyle::gauge: {
      const Gauge g = gaugeShape(in.cpu);
      add({g.valueSweep * g.radius * std::numbers::pi / 180, g.trackSweep * g.radius * std::numbers::pi / 180});
      break;
    }
    case MenuIconStyle::dot: {
      const Dot d = dotShape(in.cpu);
      add({d.discRadius, d.ringDiameter});
      break;
    }
    default: break;  // the logo, and a runner's first frame, never change
  }
  return shape;
}

QImage menuIcon(MenuIconStyle style, const MenuIconInputs& inputs, QColor ink, double dpr,
                const std::optional<QColor>& ground) {
  if (isRunner(style)) return runnerFrame(style, 0, ink, dpr);
  QImage image = canvas(QSizeF(kMenuIconSide, kMenuIconSide), dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF whole(0, 0, kMenuIconSide, kMenuIconSide);
  switch (style) {
    case MenuIconStyle::auto_:
      if (inputs.busy) paintRing(p, inputs, ink);
      else paintMenuLogo(p, whole, ink, ground);
      break;
    case MenuIconStyle::logo: paintMenuLogo(p, whole, ink, ground); break;
    case MenuIconStyle::ring: paintRing(p, inputs, ink); break;
    case MenuIconStyle::bars: paintBars(p, inputs, ink); break;
    case MenuIconStyle::gauge: paintGauge(p, inputs, ink, ground); break;
    case MenuIconStyle::wave: paintWave(p, inputs, ink); break;
    case MenuIconStyle::dot: paintDot(p, inputs, ink, ground); break;
    default: break;
  }
  return image;
}

void paintMenuLogo(QPainter& p, const QRectF& rect, QColor ink, const std::optional<QColor>& ground) {
  // The program's mark in one colour: a ring around an off-centre hole, its dot cut out of the
  // ring's top, and the water at its lowest in the hole. Drawn in the mark's 100-unit space,
  // with the ring's 72-unit square filling `rect`.
  p.save();
  p.translate(rect.topLeft());
  p.scale(rect.width() / 72, rect.height() / 72);
  p.translate(-14, -14);
  const QRectF hole(23, 19, 54, 54);
  const QRectF dot(45.6, 12.2, 8.8, 8.8);
  QPainterPath ring;
  ring.addEllipse(QRectF(14, 14, 72, 72));
  QPainterPath holePath;
  holePath.addEllipse(hole);
  QPainterPath gap;
  gap.addEllipse(dot.adjusted(-3, -3, 3, 3));
  QPainterPath dotPath;
  dotPath.addEllipse(dot);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(ring.subtracted(holePath).subtracted(gap).united(dotPath));
  QPainterPath water;
  water.addRect(QRectF(10, 63, 80, 40));
  p.setBrush(faint(ink, 0.55, ground));
  p.drawPath(holePath.intersected(water));
  p.restore();
}

QImage menuFigureImage(const QString& figure, int side, QColor ink, double dpr) {
  const int h = std::clamp(side, 8, 256);
  // The figure as one line, or split before its unit ("3.2 GB", "100%"), whichever draws larger.
  std::vector<QStringList> layouts{{figure}};
  if (const qsizetype space = figure.lastIndexOf(u' '); space > 0) {
    layouts.push_back({figure.left(space), figure.mid(space + 1)});
  } else {
    qsizetype unit = figure.size();
    while (unit > 0 && !figure[unit - 1].isDigit()) --unit;
    if (unit > 0 && unit < figure.size()) layouts.push_back({figure.left(unit), figure.mid(unit)});
  }
  QStringList lines;
  QFont font;
  double best = 0;
  for (const QStringList& layout : layouts) {
    // Sized by its widest line at the square's height, then to the square; a glyph is shorter
    // than its font's size, so two lines may each take half the square.
    const QFont probe = Fonts::text(h, QFont::DemiBold);
    double widest = 0;
    for (const QString& line : layout) widest = std::max(widest, QFontMetricsF(probe).horizontalAdvance(line));
    const double tallest = layout.size() == 1 ? h * 0.8 : h / double(layout.size());
    const double size = std::min(h * (h - 2) / std::max(widest, 1.0), tallest);
    if (size > best) {
      best = size;
      lines = layout;
    }
  }
  font = Fonts::text(std::max(best, 4.0), QFont::DemiBold);
  font.setStyleStrategy(QFont::PreferAntialias);
  QImage image = canvas(QSizeF(h, h), dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(ink);
  // Each line's capitals centred in its share of the square: a font's line box is taller than its
  // glyphs, and two boxes would not fit.
  const QFontMetricsF metrics(font);
  const double lineHeight = h / double(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double baseline = lineHeight * (double(i) + 0.5) + metrics.capHeight() / 2;
    p.drawText(QPointF((h - metrics.horizontalAdvance(lines[i])) / 2, baseline), lines[i]);
  }
  return image;
}

}  // namespace qel
