#include "Qel/Kit/OneTaskPaint.hpp"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace qel {

void paintInOneTask(const std::function<void()>& draw) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (!pool || pool->contains(QThread::currentThread())) {
    draw();
    return;
  }
  QSemaphore done;
  pool->start([&] {
    draw();
    done.release();
  });
  done.acquire();
}

void paintRectByRect(QPainter& p, const QRegion& region, const std::function<void(const QRect&)>& paint) {
  for (const QRect& r : region) {
    p.save();
    p.setClipRect(r, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paint(r);
    p.restore();
  }
}

void paintInBands(QPainter& p, const QRectF& area, const std::function<void()>& paint) {
  // The engine hands a fill of some hundred spans or more to the pool; a round edge (a capsule's
  // end, a disc) makes up to five or six spans a row.
  constexpr double kRows = 16;
  const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const double band = kRows / std::max(dpr, 1.0);
  // A pixel the area only touches is inside, and two bands meet where one ends: the clip rounds
  // a shared edge alike for both.
  const QRectF whole = area.adjusted(-1, -1, 1, 1);
  for (double top = whole.top(); top < whole.bottom(); top += band) {
    p.save();
    p.setClipRect(QRectF(whole.left(), top, whole.width(), std::min(band, whole.bottom() - top)),
                  p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paint();
    p.restore();
  }
}

QImage clearImage(QSize size, double dpr) {
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace qel
