#include "Qel/Kit/Art/SymbolicIcon.hpp"

#include <map>

namespace qel {

QByteArray symbolicSvg(const QImage& picture, const QColor& ink) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  // One path per coverage: hosts recolour each path's fill and keep its opacity.
  std::map<int, QByteArray> runs;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width();) {
      const int alpha = qAlpha(line[x]);
      int end = x + 1;
      while (end < argb.width() && qAlpha(line[end]) == alpha) ++end;
      if (alpha > 0) runs[alpha] += "M" + QByteArray::number(x) + ' ' + QByteArray::number(y) + 'h' +
                                    QByteArray::number(end - x) + "v1h-" + QByteArray::number(end - x) + 'z';
      x = end;
    }
  }
  const QByteArray width = QByteArray::number(argb.width()), height = QByteArray::number(argb.height());
  QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                   "\" viewBox=\"0 0 " + width + ' ' + height + "\">";
  const QByteArray fill = ink.name(QColor::HexRgb).toLatin1();
  for (const auto& [alpha, d] : runs) {
    svg += "<path fill=\"" + fill + '"';
    if (alpha < 255) svg += " fill-opacity=\"" + QByteArray::number(alpha / 255.0, 'g', 3) + '"';
    svg += " d=\"" + d + "\"/>";
  }
  return svg + "</svg>\n";
}

}  // namespace qel
