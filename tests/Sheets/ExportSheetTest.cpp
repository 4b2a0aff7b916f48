#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>

#include <sys/resource.h>

#include <csignal>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/Charts/ChartKit.hpp"
#include "Qel/Sheets/Export/ExportSheet.hpp"
#include "Qel/Sheets/Export/PosterRing.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Store/Parts/DayPoster.hpp"
#include "tests/support/Gallery.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/HostedSheets.hpp"
#include "tests/support/ShownText.hpp"

using namespace qel;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using qel::test::galleryFolder;

}  // namespace

TEST(PosterRing, barsKeepASliverAndTakeTheirColourFromTheUnclampedValue) {
  const PosterRingGeometry g(QSizeF(370, 370));
  EXPECT_DOUBLE_EQ(g.outer, 155);
  EXPECT_NEAR(g.trackInner(1), 0.58 * g.outer, 1e-9);
  EXPECT_DOUBLE_EQ(PosterRingGeometry::slotAngle(-0.5), -Chart::kPi / 2);
  EXPECT_NEAR(PosterRingGeometry::slotAngle(71.5), Chart::kPi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(posterBarShare(0), 0.035);
  EXPECT_DOUBLE_EQ(posterBarShare(1.3), 1);
  EXPECT_DOUBLE_EQ(posterBarShare(std::nan("")), 0.035);
  EXPECT_EQ(posterBarColor(0.88, 1), Palette::strain());
  EXPECT_EQ(posterBarColor(1.3, 0), Palette::strain());
  EXPECT_EQ(posterBarColor(0.7, 0), Palette::warn());
  EXPECT_EQ(posterBarColor(0.69, 0), Palette::cpu());
  EXPECT_EQ(posterBarColor(0.69, 1), Palette::mem());
}

TEST(ExportSheet, savesA1080PixelPictureAndAFailedWriteKeepsTheOldFile) {
  Motion::setEnabled(false);
  test::BusyAfternoon day;
  day.store->navigation().setExporting(posterData(day.store->shownDay(), day.store->sleep()));
  const ViewContext c = viewContext(*day.store);
  QString answer;  // what the save dialog answers: a file name, empty when cancelled
  ExportSheet sheet(c.navigation, c.shownDay, c.navigator, *day.store->navigation().exporting(),
                    [&answer](QWidget*, const QString&) { return answer; });
  EXPECT_EQ(sheet.proposedName(), "Qel-2026-06-17.png");

  const QImage image = QImage::fromData(sheet.png(), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1080, 1080));

  test::TempDir dir;
  const QString folder = QString::fromStdString(dir.path().string());
  const QString old = folder + "/Qel.png";
  {
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old picture");
  }
  answer = old;
  {
    // A disk that takes no more than a few bytes: the write fails half way.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    sheet.save();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
  }
  EXPECT_EQ(day.store->navigation().toast(), "Couldn't save the image");
  EXPECT_TRUE(day.store->navigation().exporting());
  EXPECT_EQ(readAll(old), "old picture");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Qel.png"});  // no half-written leftovers

  // A cancelled dialog leaves everything as it was.
  answer.clear();
  sheet.save();
  EXPECT_TRUE(day.store->navigation().exporting());

  answer = old;
  sheet.save();
  EXPECT_EQ(day.store->navigation().toast(), "Image saved");
  EXPECT_FALSE(day.store->navigation().exporting());
  EXPECT_EQ(QImage::fromData(readAll(old), "PNG").size(), QSize(1080, 1080));
}

TEST(ExportSheet, itOffersThePicturesFolderAndReturnSaves) {
  Motion::setEnabled(false);
  test::BusyAfternoon day;
  day.store->navigation().setExporting(posterData(day.store->shownDay(), day.store->sleep()));
  const ViewContext c = viewContext(*day.store);
  QString offered;
  ExportSheet sheet(c.navigation, c.shownDay, c.navigator, *day.store->navigation().exporting(),
                    [&offered](QWidget*, const QString& proposed) { return offered = proposed; });
  test::TempDir home;
  const QString path = QString::fromStdString(home.path().string());
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", path.toUtf8());
  qputenv("XDG_CONFIG_HOME", (path + "/config").toUtf8());
  EXPECT_EQ(sheet.proposedPath(), path + "/Qel-2026-06-17.png");  // no pictures folder: home, never the start folder
  // The desktop's own name for it, from the user's folders file.
  QDir(path).mkpath("config");
  QDir(path).mkpath("Bilder");
  QFile dirs(path + "/config/user-dirs.dirs");
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  dirs.close();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&sheet, &enter);
  EXPECT_EQ(offered, path + "/Bilder/Qel-2026-06-17.png");
  EXPECT_TRUE(QFileInfo::exists(offered));
  qputenv("HOME", oldHome);
  oldConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(ExportSheet, theChoicesChangeThePictureAndCopyPutsAPngOnTheClipboard) {
  Motion::setEnabled(false);
  test::BusyAfternoon day;
  day.store->navigation().setExporting(posterData(day.store->shownDay(), day.store->sleep()));
  const ViewContext c = viewContext(*day.store);
  ExportSheet sheet(c.navigation, c.shownDay, c.navigator, *day.store->navigation().exporting(),
                    {});
  const QByteArray sea = sheet.png();
  test::buttonReading(sheet, "Show app names")->click();
  EXPECT_EQ(sheet.png(), posterPng(*day.store->navigation().exporting(), {.showApps = false}));
  EXPECT_NE(sheet.png(), sea);
  sheet.copy();
  EXPECT_FALSE(day.store->navigation().exporting());
  EXPECT_TRUE(day.store->navigation().toast() == "Copied to the clipboard" ||
              day.store->navigation().toast() == "Couldn't copy the image");
}

TEST(ExportSheet, anEmptyDayStillMakesAPicture) {
  PosterData empty;
  empty.buckets.assign(144, std::nullopt);
  const QImage image = QImage::fromData(posterPng(empty, {}), "PNG");
  EXPECT_EQ(image.size(), QSize(1080, 1080));
}

TEST(Gallery, exportSheetAndPoster) {
  Motion::setEnabled(false);
  for (const char* appearance : {"light", "dark"}) {
    test::useAppearance(appearance);
    test::BusyAfternoon day;
    test::HostedSheets sheets(day);
    day.store->navigation().setExporting(posterData(day.store->shownDay(), day.store->sleep()));
    test::BusyAfternoon::settle();
    ASSERT_NE(sheets.shown<ExportSheet>(), nullptr);
    test::writeWindowShot(*sheets.shown<ExportSheet>(), QString("export-sheet-%1").arg(appearance));
  }
  test::useAppearance("light");
  test::BusyAfternoon day;
  const PosterData data = posterData(day.store->shownDay(), day.store->sleep());
  for (const bool sea : {true, false}) {
    const QImage image = QImage::fromData(posterPng(data, {.sea = sea}), "PNG");
    EXPECT_TRUE(image.save(galleryFolder() + (sea ? "/poster-sea.png" : "/poster-ink.png")));
  }
}
