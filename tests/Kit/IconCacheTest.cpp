#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>

#include "Qel/Kit/IconCache.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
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

// How many pixels of the icon as drawn at `size` show, and how many of them are mostly red.
std::pair<int, int> shownAndRed(const QIcon& icon, int size) {
  const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
  int shown = 0, red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 0) continue;
      ++shown;
      if (c.red() > 2 * std::max(c.green(), c.blue())) ++red;
    }
  return {shown, red};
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

  // Without folders given, those of the session: loose icons in $HOME/.icons and in each data
  // folder's icons come before the pixmaps.
  const fs::path home = std::getenv("HOME"), data = QString::fromUtf8(std::getenv("XDG_DATA_DIRS")).section(':', 0, 0).toStdString();
  writePng(home / ".icons/qel-test-home.png", Qt::red);
  writePng(data / "icons/qel-test-loose.png", Qt::green);
  writePng(data / "pixmaps/qel-test-loose.png", Qt::blue);
  for (const char* name : {"qel-test-home", "qel-test-loose"})
    dir.write(std::string("share/applications/") + name + ".desktop",
              std::string("[Desktop Entry]\nType=Application\nName=App\nExec=/bin/true\nIcon=") + name + "\n");
  AppRegistry session({.dataDirs = {dir / "share"}, .locale = "", .searchPath = {}});
  IconCache sessionCache(&session);
  EXPECT_EQ(centre(sessionCache.icon((dir / "share/applications/qel-test-home.desktop").string())), QColor(Qt::red));
  EXPECT_EQ(centre(sessionCache.icon((dir / "share/applications/qel-test-loose.desktop").string())), QColor(Qt::green));
  for (const fs::path& file : {home / ".icons/qel-test-home.png", data / "icons/qel-test-loose.png",
                               data / "pixmaps/qel-test-loose.png"})
    fs::remove(file);
}

// Many applications install only a scalable picture, some of it lettering alone (a terminal's
// "XT"); the program's own default font, in pixels, must not leave it blank. A picture that can't
// be read or draws nothing gives the generic icon, never an empty space.
TEST(IconCache, drawsScalableThemeIconsAndNeverAnEmptySpace) {
  Fonts::load();  // the default font the program starts with
  test::TempDir dir;
  dir.write("icons/hicolor/index.theme",
            "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n[scalable/apps]\nSize=48\nMinSize=8\n"
            "MaxSize=512\nContext=Applications\nType=Scalable\n");
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='48px' height='48px'>";
  dir.write("icons/hicolor/scalable/apps/qel-test-lettered.svg",
            svg + "<text x='4' y='44' style='font-family:DejaVu Sans;fill:#ff0000'>"
                  "<tspan style='font-size:48px'>X</tspan></text></svg>");
  dir.write("icons/hicolor/scalable/apps/qel-test-shape.svg", svg + "<rect width='48' height='48' fill='#ff0000'/></svg>");
  dir.write("icons/hicolor/scalable/apps/qel-test-unreadable.svg", "not a picture");
  dir.write("icons/hicolor/scalable/apps/qel-test-empty.svg", svg + "</svg>");
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QString::fromStdString((dir / "icons").string()));
  const auto entry = [&](const std::string& icon) {
    return dir.write("share/applications/" + icon + ".desktop",
                     "[Desktop Entry]\nType=Application\nName=App\nExec=/bin/true\nIcon=" + icon + "\n")
        .string();
  };
  const std::string lettered = entry("qel-test-lettered"), shape = entry("qel-test-shape"),
                    unreadable = entry("qel-test-unreadable"), empty = entry("qel-test-empty");
  AppRegistry apps({.dataDirs = {dir / "share"}, .locale = "", .searchPath = {}});
  IconCache cache(&apps, {});

  for (const int size : {22, 44}) {
    for (const std::string& key : {lettered, shape}) {
      const auto [shown, red] = shownAndRed(cache.icon(key), size);
      EXPECT_GT(red, size) << key << " at " << size;  // its own picture
    }
    const qint64 generic = cache.icon("/usr/sbin/thing").cacheKey();
    for (const std::string& key : {unreadable, empty}) {
      EXPECT_EQ(cache.icon(key).cacheKey(), generic) << key;
      EXPECT_GT(shownAndRed(cache.icon(key), size).first, 0) << key << " at " << size;
    }
  }
}
