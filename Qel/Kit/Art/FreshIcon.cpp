#include "Qel/Kit/Art/FreshIcon.hpp"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

namespace qel {
namespace {

class FreshIconEngine final : public QIconEngine {
 public:
  explicit FreshIconEngine(std::vector<QPixmap> pictures) : pictures_(std::move(pictures)) {
    std::erase_if(pictures_, [](const QPixmap& p) { return p.isNull(); });
    // Smallest first, so the first large enough is the one that scales least.
    std::sort(pictures_.begin(), pictures_.end(),
              [](const QPixmap& a, const QPixmap& b) { return a.width() * a.height() < b.width() * b.height(); });
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap picture = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
    if (picture.isNull()) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(rect, picture);
    painter->restore();
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QPixmap* picture = fitting(size);
    return picture ? picture->size().scaled(size, Qt::KeepAspectRatio).boundedTo(picture->size()) : QSize();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QPixmap* picture = fitting(size);
    if (!picture) return {};
    if (picture->width() <= size.width() && picture->height() <= size.height()) return *picture;
    return picture->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const QPixmap& p : pictures_) sizes.append(p.size());
    return sizes;
  }

  bool isNull() override { return pictures_.empty(); }
  QString key() const override { return QStringLiteral("QelFreshIcon"); }
  QIconEngine* clone() const override { return new FreshIconEngine(pictures_); }

 private:
  // The smallest picture at least `size` large, else the largest.
  const QPixmap* fitting(const QSize& size) const {
    if (pictures_.empty()) return nullptr;
    for (const QPixmap& p : pictures_)
      if (p.width() >= size.width() && p.height() >= size.height()) return &p;
    return &pictures_.back();
  }

  std::vector<QPixmap> pictures_;
};

}  // namespace

QIcon freshIcon(std::vector<QPixmap> pictures) { return QIcon(new FreshIconEngine(std::move(pictures))); }

}  // namespace qel
