// The UI tests need one QApplication for the whole run; they draw offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "Qel/Kit/Scrollers/ScrollerRestyler.hpp"
#include "Qel/Kit/Scrollers/WheelScrolls.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "tests/support/OwnEnvironment.hpp"

#include <ctime>

int main(int argc, char** argv) {
  qel::test::useOwnEnvironment();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Days and slots are tested in a zone with clock changes; CTest's list of variables for each
  // test reaches the test without this one, so it is the default here.
  if (qgetenv("TZ").isEmpty()) {
    qputenv("TZ", "Europe/Berlin");
    tzset();
  }
  QApplication app(argc, argv);
  // Every view is drawn with the program's own scroll bars and scrolled by the wheel as the
  // program starts them.
  qel::ScrollerRestyler::start();
  qel::WheelScrolls::start();
  // Motion is the program's unless a test keeps it off; the views' clock is the real one unless a
  // test moves it by hand (HandMovedFrames); the desktop's colour scheme is no service's here.
  qel::Motion::setEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
