// The taskbar's and the tray's icon: the pictures it was given, each size its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Qel/Kit/Art/FreshIcon.hpp"

using namespace qel;

namespace {

QPixmap square(int size, QColor colour) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return QPixmap::fromImage(image);
}

}  // namespace

TEST(FreshIcon, handsEachSizeTheNearestPictureAtLeastAsLarge) {
  const QIcon icon = freshIcon({square(64, Qt::blue), QPixmap(), square(32, Qt::red), square(128, Qt::green)});
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));  // a null picture is left out
  const auto at = [&](int size) { return icon.pixmap(QSize(size, size), 1.0); };
  EXPECT_EQ(at(32).toImage().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(at(64).toImage().pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(at(48).size(), QSize(48, 48));  // the 64 picture, scaled down
  EXPECT_EQ(at(48).toImage().pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(at(512).size(), QSize(128, 128));  // never scaled up
  EXPECT_EQ(icon.actualSize(QSize(48, 48)), QSize(48, 48));
  EXPECT_TRUE(freshIcon({}).isNull());
}

TEST(FreshIcon, paintsThePictureThatFitsTheDevice) {
  const QIcon icon = freshIcon({square(16, Qt::red), square(32, Qt::blue)});
  for (const double dpr : {1.0, 2.0}) {
    QImage target(QSize(20, 20) * dpr, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    target.fill(Qt::white);
    QPainter p(&target);
    icon.paint(&p, QRect(2, 2, 16, 16));
    p.end();
    EXPECT_EQ(target.pixelColor(QPoint(10, 10) * dpr), dpr > 1 ? QColor(Qt::blue) : QColor(Qt::red)) << dpr;
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::white)) << dpr;
  }
}
