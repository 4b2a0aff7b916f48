#pragma once
// A tray picture as a symbolic icon: an SVG whose shapes a tray host may fill with its own
// foreground (hosts tint icons named "…-symbolic" for the panel they sit in). It is the picture
// traced pixel by pixel, each run of pixels of one coverage a rectangle at that opacity, so any
// picture (a drawn style, a runner's frame, text) keeps its shape and its soft edges when tinted.
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace qel {

// `picture`'s coverage (its alpha) as an SVG of its size in device pixels, filled with `ink`
// where a host leaves the colour alone.
QByteArray symbolicSvg(const QImage& picture, const QColor& ink);

}  // namespace qel
