#include "Qel/MenuBar/Panel/PanelEdgeFade.hpp"

#include <QLinearGradient>
#include <QPainter>

#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/MenuBar/Panel/PanelCard.hpp"

namespace qel {

PanelEdgeFade::PanelEdgeFade(Qt::Edge edge, QWidget* parent) : QWidget(parent), edge_(edge) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedHeight(kHeight);
}

void PanelEdgeFade::paintEvent(QPaintEvent*) {
  const PanelCard* card = nullptr;
  for (QWidget* up = parentWidget(); up && !card; up = up->parentWidget()) card = qobject_cast<PanelCard*>(up);
  if (!card || card->backdrop().isNull()) return;
  const QImage& ground = card->backdrop();
  const QRect at(mapTo(card, QPoint(0, 0)), size());
  if (ground.cacheKey() != madeFrom_ || at != madeAt_ || faded_.isNull()) {
    // The ground under the band, from see-through where the sections show to whole at the edge.
    const double dpr = ground.devicePixelRatio();
    const QRect pixels((QPointF(at.topLeft()) * dpr).toPoint(), (QSizeF(at.size()) * dpr).toSize());
    faded_ = ground.copy(pixels);
    faded_.setDevicePixelRatio(dpr);
    QPainter p(&faded_);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const double h = height();
    // A mask: how much of the ground covers the sections at each height of the band.
    const auto cover = [](double share) { return Palette::withAlpha(Palette::black(), share); };
    QLinearGradient ramp(0, edge_ == Qt::BottomEdge ? 0 : h, 0, edge_ == Qt::BottomEdge ? h : 0);
    ramp.setColorAt(0, cover(0));
    ramp.setColorAt(0.45, cover(0.27));
    // Whole a few pixels short of the edge, so the card ends in its own ground.
    ramp.setColorAt(0.85, cover(1));
    ramp.setColorAt(1, cover(1));
    p.fillRect(QRectF(0, 0, width(), h), ramp);
    p.end();
    madeFrom_ = ground.cacheKey();
    madeAt_ = at;
  }
  QPainter(this).drawImage(QPointF(0, 0), faded_);
}

}  // namespace qel
