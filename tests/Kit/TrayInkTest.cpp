// The tray item's ink against the ground it sits on, and how that ground is learnt.
#include <gtest/gtest.h>

#include <QPainter>

#include "Qel/Kit/Art/TrayInk.hpp"
#include "Qel/Kit/Style/Legible.hpp"

using namespace qel;

namespace {

const QColor kDarkInk(0x1B, 0x24, 0x22);
const QColor kLightInk(0xEE, 0xF0, 0xEE);

}  // namespace

TEST(TrayInk, standsOutByThreeToOneFromAnyGround) {
  for (int v = 0; v <= 255; v += 3) {
    for (const QColor ground : {QColor(v, v, v), QColor(v, 0, 0), QColor(0, v, 0), QColor(0, 0, v), QColor(v, v, 0)}) {
      const QColor ink = trayInkOn(ground);
      EXPECT_GE(Legible::contrast(ink, ground), kTrayContrast) << ground.name().toStdString();
    }
  }
  // The tester's panel: Xfce's dark default in a light scheme.
  EXPECT_EQ(trayInkOn(QColor(0x35, 0x35, 0x35)), kLightInk);
  EXPECT_EQ(trayInkOn(QColor(0xF0, 0xF0, 0xF0)), kDarkInk);
}

TEST(TrayInk, theGroundReadComesFirstThenTheTraysWordThenWhatTheDesktopDraws) {
  const QColor darkGround(0x20, 0x20, 0x20), lightGround(0xE8, 0xE8, 0xE8);
  // Read pixels outrank everything.
  EXPECT_EQ(trayInk({.ground = darkGround, .iconInk = QColor(Qt::black), .desktop = "KDE", .schemeLight = true}),
            kLightInk);
  EXPECT_EQ(trayInk({.ground = lightGround, .desktop = "XFCE", .schemeLight = false}), kDarkInk);
  // A tray's icon colour is made for its ground: the ink nearer to it.
  EXPECT_EQ(trayInk({.iconInk = QColor(0xEE, 0xEE, 0xEC), .desktop = "KDE", .schemeLight = true}), kLightInk);
  EXPECT_EQ(trayInk({.iconInk = QColor(0x2E, 0x34, 0x36), .desktop = "GNOME", .schemeLight = true}), kDarkInk);
  // Nothing read: the panels the desktop is known to draw. Dark whatever the scheme...
  for (const char* desktop : {"XFCE", "GNOME", "ubuntu:GNOME", "X-Cinnamon", "Budgie:GNOME", "Unity", "Pantheon"})
    EXPECT_EQ(trayInk({.desktop = desktop, .schemeLight = true}), kLightInk) << desktop;
  // ...or as the scheme is, where the panels follow it, and where the desktop is not known.
  for (const char* desktop : {"KDE", "LXQt", "MATE", "GNOME-Classic:GNOME", "", "Hyprland"}) {
    EXPECT_EQ(trayInk({.desktop = desktop, .schemeLight = true}), kDarkInk) << desktop;
    EXPECT_EQ(trayInk({.desktop = desktop, .schemeLight = false}), kLightInk) << desktop;
  }
  // The ground the faint parts are drawn for goes with the ink: a dark one under the light ink.
  for (const TrayFacts facts : {TrayFacts{.iconInk = QColor(0xEE, 0xEE, 0xEC)}, TrayFacts{.desktop = "XFCE"},
                                TrayFacts{.ground = QColor(0x20, 0x20, 0x20)}})
    EXPECT_LT(trayGround(facts).lightnessF(), 0.5);
}

TEST(TrayInk, theGroundIsWhatMostPixelsAroundTheItemShare) {
  // A tray 40 × 24 with a faint gradient, the item at (10, 2) 20 × 20 drawn in red, and a
  // neighbour's bright picture reaching into the ring on the right.
  QImage tray(40, 24, QImage::Format_RGB32);
  for (int y = 0; y < tray.height(); ++y)
    for (int x = 0; x < tray.width(); ++x) tray.setPixelColor(x, y, QColor(0x30 + x % 3, 0x30, 0x34));
  QPainter p(&tray);
  const QRect item(10, 2, 20, 20);
  p.fillRect(item, Qt::red);
  p.fillRect(QRect(31, 4, 9, 16), Qt::white);
  p.end();
  const auto ground = groundAround(tray, item);
  ASSERT_TRUE(ground);
  EXPECT_NEAR(ground->red(), 0x31, 1);
  EXPECT_EQ(ground->blue(), 0x34);
  // An item that fills the picture leaves nothing to read.
  EXPECT_FALSE(groundAround(tray, tray.rect()));
  EXPECT_FALSE(groundAround(QImage(), QRect(0, 0, 4, 4)));
}

TEST(TrayInk, aFaintPartStandsOutThreeToOneAndStaysApartFromTheInk) {
  for (int v = 0; v <= 255; v += 5)
    for (const QColor ground : {QColor(v, v, v), QColor(v, v / 2, 0), QColor(0, v / 2, v)}) {
      const QColor ink = trayInkOn(ground);
      QColor part = ink;
      part.setAlphaF(float(trayFaintShare(ink, ground, 0.3)));
      const QColor seen = Legible::over(ground, part);
      EXPECT_GE(Legible::contrast(seen, ground), kTrayContrast) << ground.name().toStdString();
      EXPECT_GE(Legible::contrast(seen, ink), 1.2) << ground.name().toStdString();  // the load still told apart
    }
  // Where the part's own share already stands out, it keeps it.
  EXPECT_EQ(trayFaintShare(kLightInk, Qt::black, 0.55), 0.55);
}

TEST(TrayInk, aReadThatWouldTurnTheInkOverIsTakenOnlyWhenTheNextAgrees) {
  const QColor light(0xF0, 0xF0, 0xF0), lighter(0xF4, 0xF4, 0xF4), dark(0x20, 0x20, 0x20);
  TrayGroundWatch watch;
  EXPECT_FALSE(watch.take(std::nullopt));
  EXPECT_TRUE(watch.take(light));
  EXPECT_TRUE(watch.take(lighter));  // the same ink: at once
  // A menu just closed over the item, still on the screen there: not taken, then forgotten.
  EXPECT_FALSE(watch.take(dark));
  EXPECT_TRUE(watch.take(light));
  EXPECT_FALSE(watch.take(dark));
  // A tray that did turn dark: the second read in a row says so.
  EXPECT_TRUE(watch.take(dark));
  EXPECT_EQ(watch.ground(), dark);
}
