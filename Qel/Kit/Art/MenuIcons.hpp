#pragma once
// The tray item's pictures: the seven drawn styles, the logo and the text picture used when the
// chosen items leave only text (its first figure). Each is drawn in `ink` (the tray's text colour) on transparent,
// at the device pixel ratio; runner frames come from RunnerArt.
#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "Qel/Store/Enums.hpp"

class QPainter;
class QRectF;

namespace qel {

// What the drawn styles show: the machine's load now and lately.
struct MenuIconInputs {
  bool busy = false;
  std::vector<double> cpuHist;  // oldest first
  double cpu = 0;
};

bool isRunner(MenuIconStyle style);
// The style's title and one-line description, in the interface language.
std::string menuIconTitle(MenuIconStyle style);
std::string menuIconDetail(MenuIconStyle style);

// What a drawn style's picture is made of at `dpr`, in eighths of a device pixel: inputs with
// the same shape draw the same picture, so a tray icon is drawn again only when this changes.
std::vector<int> menuIconShape(MenuIconStyle style, const MenuIconInputs& inputs, double dpr);

// The picture of a drawn style (auto, logo, ring, bars, gauge, wave, dot), 18 × 18 logical
// pixels; a runner style gives its first frame. Drawn for a known `ground` (a tray's), the faint
// parts stand out from it by 3 : 1 too.
QImage menuIcon(MenuIconStyle style, const MenuIconInputs& inputs, QColor ink, double dpr,
                const std::optional<QColor>& ground = std::nullopt);
// The logo in `rect`.
void paintMenuLogo(QPainter& painter, const QRectF& rect, QColor ink,
                   const std::optional<QColor>& ground = std::nullopt);

// One figure filling a square `side` logical pixels wide, for a tray that shows its icons square
// and no label beside them: as large as it fits, its unit on a second line where that lets it be
// larger.
QImage menuFigureImage(const QString& figure, int side, QColor ink, double dpr);

}  // namespace qel
