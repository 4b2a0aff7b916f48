#pragma once
// The largest square that fits, centred in the space a round chart is given.
#include <QRectF>

namespace qel {

// The centred square of side min(width, height) inside a rectangle of `size`.
QRectF squareFit(QSizeF size);

}  // namespace qel
