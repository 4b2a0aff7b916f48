#pragma once
// What the tray panel's card ground should be at a point (points from its top left), worked out
// on its own from the gradient's ends and the glow: the colour each dithered block of the painted
// card must average to, and the ground the panel's words must read on. The corners' rounding aside.
#include <QColor>
#include <QPointF>

#include <algorithm>
#include <cmath>

#include "Qel/MenuBar/Panel/PanelBackdrop.hpp"

namespace qel::test {

inline QColor panelGroundAt(const PanelBackdropLook& look, QPointF at) {
  const double h = look.size.height();
  const double t = h > 0 ? std::clamp(at.y() / h, 0.0, 1.0) : 0;
  const QColor top = panelBackdropTop(look.light), bottom = panelBackdropBottom(look.light);
  const auto mix = [](double a, double b, double s) { return a + (b - a) * s; };
  double r = mix(top.red(), bottom.red(), t), g = mix(top.green(), bottom.green(), t),
         b = mix(top.blue(), bottom.blue(), t);
  if (const double d = std::hypot(at.x(), at.y()); d < kPanelGlowRadius) {
    const double a = panelGlowOpacity(look.light) * (1 - d / kPanelGlowRadius);
    const QColor tint = QColor::fromRgb(look.tint);
    r = mix(r, tint.red(), a), g = mix(g, tint.green(), a), b = mix(b, tint.blue(), a);
  }
  return QColor(int(std::lround(r)), int(std::lround(g)), int(std::lround(b)));
}

}  // namespace qel::test
