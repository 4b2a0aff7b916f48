#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>

#include "Qel/Kit/IconCache.hpp"
#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;
namespace fs = std::filesystem;

namespace {

// A one-colour PNG, so the icon that was found can be told from any other.
void writePng(const fs::path& file, QColor colour) {
  fs::create_directories(file.parent_path());
  QImage image(48, 48, QImage::Format_ARGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

// The colour in the middle of the icon as drawn at 48 (a smaller picture is drawn at its size).
QColor centre(const QIcon& icon) {
  const QImage image = icon.pixmap(48, 48).toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

TEST(IconCache, resolvesAppKeysAndProgramsFromTheTheme) {
  test::TempDir dir;
  // An icon theme of its own, searched like the system's.
  dir.write("icons/hicolor/index.theme",
            "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nContext=Applications\n"
            "Type=Fixed\n");
  writePng(dir / "icons/hicolor/48x48/apps/qel-test-viewer.png", Qt::red);
  writePng(dir / "pictures/own.png", Qt::blue);
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QString::fromStdString((dir / "icons").string()));

  const auto viewer = fs::canonical(dir.write("bin/viewer", "#!/bin/true\n")).string();
  const auto other = fs::canonical(dir.write("bin/other", "#!/bin/true\n")).string();
  dir.write("share/applications/viewer.desktop",
            "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer + "\nIcon=qel-test-viewer\n");
  dir.write("share/applications/own.desktop", "[Desktop Entry]\nType=Application\nName=Own\nExec=" + other +
                                                  "\nIcon=" + (dir / "pictures/own.png").string() + "\n");
  dir.write("share/applications/none.desktop",
            "[Desktop Entry]\nType=Application\nName=None\nExec=/bin/true\nIcon=qel-no-such-icon\n");
  AppRegistry apps({.dataDirs = {dir / "share"}, .locale = "", .searchPath = {}});
  IconCache cache(&apps);
  const auto viewerKey = (dir / "share/applications/viewer.desktop").string();

  EXPECT_EQ(centre(cache.icon(viewerKey)), QColor(Qt::red));                        // app key → theme icon
  EXPECT_EQ(centre(cache.icon(viewer)), QColor(Qt::red));                           // its program → the same
  EXPECT_EQ(centre(cache.icon((dir / "share/applications/own.desktop").string())), QColor(Qt::blue));  // a file
  for (const std::string& key : {(dir / "share/applications/none.desktop").string(), std::string("/usr/sbin/thing"),
                                std::string(), std::string("/x/applications/unknown.desktop")}) {
    EXPECT_FALSE(cache.icon(key).isNull()) << key;  // the generic icon, never nothing
    EXPECT_NE(centre(cache.icon(key)), QColor(Qt::red)) << key;
  }
  // Asked again, the same icon comes back without a new look-up.
  EXPECT_EQ(cache.icon(viewerKey).cacheKey(), cache.icon(viewerKey).cacheKey());
  EXPECT_FALSE(IconCache().icon(viewer).isNull());

  // Programs without an icon of their own, each asked for once (a build's steps under names of
  // their own), share the generic icon and leave nothing behind.
  const std::size_t kept = cache.size();
  const qint64 generic = cache.icon("/usr/sbin/thing").cacheKey();
  for (int i = 0; i < 1000; ++i)
    EXPECT_EQ(cache.icon((dir / ("build/step-" + std::to_string(i))).string()).cacheKey(), generic);
  EXPECT_EQ(cache.size(), kept);
  EXPECT_EQ(centre(cache.icon(viewer)), QColor(Qt::red));
}

// An icon no theme has is looked for among the unthemed pictures, as freedesktop's lookup does
// last: the entry's name with ".png", ".svg" or ".xpm" (in that order; "mini.xterm" is
// mini.xterm.xpm), or the file it names when it names one ("named.png"). A theme's icon of the
// same name comes first, and only the folders given are searched.
TEST(IconCache, findsUnthemedIconsAmongThePixmapsWithOrWithoutTheirKind) {
  test::TempDir dir;
  dir.write("icons/hicolor/index.theme",
            "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nContext=Applications\n"
            "Type=Fixed\n");
  writePng(dir / "icons/hicolor/48x48/apps/qel-test-themed.png", Qt::red);
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QString::fromStdString((dir / "icons").string()));
  const auto pixmaps = dir / "pixmaps";
  writePng(pixmaps / "qel-test-themed.png", Qt::blue);  // the theme has it: not this one
  QImage xpm(16, 16, QImage::Format_RGB32);
  xpm.fill(Qt::green);
  ASSERT_TRUE(xpm.save(QString::fromStdString((pixmaps / "mini.qel-test-term.xpm").string()), "XPM"));
  writePng(pixmaps / "qel-test-both.png", Qt::yellow);  // before the XPM of the same name
  ASSERT_TRUE(xpm.save(QString::fromStdString((pixmaps / "qel-test-both.xpm").string()), "XPM"));
  dir.write("pixmaps/qel-test-drawn.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'><rect width='48' height='48' fill='#0000ff'/></svg>");
  writePng(pixmaps / "qel-test-named.png", Qt::magenta);
  writePng(dir / "elsewhere/qel-test-away.png", Qt::cyan);

  const std::pair<const char*, QColor> cases[] = {
      {"qel-test-themed", Qt::red},      {"mini.qel-test-term", Qt::green}, {"qel-test-both", Qt::yellow},
      {"qel-test-drawn", Qt::blue},      {"qel-test-named.png", Qt::magenta}, {"qel-test-drawn.svg", Qt::blue},
      {"qel-test-term.xpm", QColor()},   {"qel-test-away", QColor()},      {"../elsewhere/qel-test-away", QColor()},
  };
  const auto entry = [&](std::size_t i) { return dir / "share/applications" / ("app" + std::to_string(i) + ".desktop"); };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    dir.write(entry(i).lexically_relative(dir.path()).string(),
              std::string("[Desktop Entry]\nType=Application\nName=App\nExec=/bin/true\nIcon=") + cases[i].first + "\n");
  AppRegistry apps({.dataDirs = {dir / "share"}, .locale = "", .searchPath = {}});
  IconCache cache(&apps, {QString::fromStdString(pixmaps.string())});
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [icon, colour] = cases[i];
    const QIcon found = cache.icon(entry(i).string());
    ASSERT_FALSE(found.isNull()) << icon;
    if (colour.isValid())
      EXPECT_EQ(centre(found), colour) << icon;
    else
      EXPECT_FALSE(std::ranges::any_of(cases, [&](const auto& c) { return c.second.isValid() && centre(found) == c.second; }))
          << icon << " found a picture it doesn't name";
  }
}
