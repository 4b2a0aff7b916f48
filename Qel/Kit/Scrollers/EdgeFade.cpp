#include "Qel/Kit/Scrollers/EdgeFade.hpp"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

#include "Qel/Kit/Style/Palette.hpp"

namespace qel {

EdgeFade::EdgeFade(Qt::Edge edge, QAbstractScrollArea* area) : QWidget(area), area_(area), edge_(edge) {
  setObjectName(edge == Qt::TopEdge ? QStringLiteral("topFade") : QStringLiteral("bottomFade"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedHeight(kHeight);
  const QScrollBar* bar = area->verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, &EdgeFade::place);
  connect(bar, &QScrollBar::rangeChanged, this, &EdgeFade::place);
  // The viewport moves and resizes with the area, and is laid out before it hears of it.
  viewport_ = area->viewport();
  viewport_->installEventFilter(this);
  place();
}

bool EdgeFade::eventFilter(QObject* watched, QEvent* event) {
  // Compared with the viewport kept, not asked of the area: the viewport still hears events while
  // the area around it is taken apart.
  if (watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) place();
  return QWidget::eventFilter(watched, event);
}

// Over the viewport's edge, while more of what scrolls lies past it.
void EdgeFade::place() {
  const QRect view = viewport_->geometry();
  const QScrollBar* bar = area_->verticalScrollBar();
  const bool room = view.height() > 2 * kHeight;
  const bool top = edge_ == Qt::TopEdge;
  setGeometry(view.left(), top ? view.top() : view.bottom() + 1 - kHeight, view.width(), kHeight);
  setVisible(room && (top ? bar->value() > bar->minimum() : bar->value() < bar->maximum()));
  raise();
  // A bar laid over the viewport stays over the band: it shows there is more.
  for (QWidget* bars : {area_->verticalScrollBar()->parentWidget(), area_->horizontalScrollBar()->parentWidget()})
    if (bars && bars != area_ && bars->parentWidget() == area_ && bars->isVisibleTo(area_)) bars->raise();
}

void EdgeFade::paintEvent(QPaintEvent*) {
  FadeGround* ground = nullptr;
  QWidget* under = parentWidget();
  while (under && !(ground = dynamic_cast<FadeGround*>(under))) under = under->parentWidget();
  if (!ground) return;
  const QRect at(mapTo(under, QPoint(0, 0)), size());
  if (ground->groundKey() != madeFrom_ || at != madeAt_ || faded_.isNull()) {
    // The ground under the band, from see-through where what scrolls shows to whole at the edge.
    faded_ = ground->groundUnder(at);
    if (faded_.isNull()) return;
    QPainter p(&faded_);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const double h = height();
    // A mask: how much of the ground covers what scrolls at each height of the band.
    const auto cover = [](double share) { return Palette::withAlpha(Palette::black(), share); };
    QLinearGradient ramp(0, edge_ == Qt::BottomEdge ? 0 : h, 0, edge_ == Qt::BottomEdge ? h : 0);
    ramp.setColorAt(0, cover(0));
    ramp.setColorAt(0.45, cover(0.27));
    // Whole a few pixels short of the edge, so the area ends in its ground.
    ramp.setColorAt(0.85, cover(1));
    ramp.setColorAt(1, cover(1));
    p.fillRect(QRectF(0, 0, width(), h), ramp);
    p.end();
    madeFrom_ = ground->groundKey();
    madeAt_ = at;
  }
  QPainter(this).drawImage(QPointF(0, 0), faded_);
}

}  // namespace qel
