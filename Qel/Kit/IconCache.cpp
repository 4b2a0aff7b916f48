#include "Qel/Kit/IconCache.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStyle>
#include <cstdlib>

#include "Qel/Platform/Desktop/AppRegistry.hpp"

namespace qel {
namespace {

QStringList dataDirs() {
  QStringList dirs;
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && home[0] == '/') dirs << QString::fromUtf8(home);
  else dirs << QDir::homePath() + "/.local/share";
  const char* system = std::getenv("XDG_DATA_DIRS");
  for (const QString& d : QString::fromUtf8(system && *system ? system : "/usr/local/share:/usr/share").split(':'))
    if (d.startsWith('/')) dirs << d;
  if (!dirs.contains("/usr/share")) dirs << "/usr/share";
  return dirs;
}

// A picture file as an icon; null when it can't be read.
QIcon fromFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return {};
  QIcon icon(path);
  if (!icon.availableSizes().isEmpty() || !icon.pixmap(32).isNull()) return icon;
  return {};
}

// The kinds of picture an unthemed icon may be, in the order they are looked for.
const QStringList& pictureKinds() {
  static const QStringList kinds{QStringLiteral(".png"), QStringLiteral(".svg"), QStringLiteral(".xpm")};
  return kinds;
}

// Freedesktop's lookup: the theme first, then the folders of unthemed icons for the name with
// each kind of picture ("mini.xterm" is mini.xterm.xpm there). An entry that names the file
// itself ("foo.png", against the rule but common) is looked for by its bare name in the theme
// and as it is in the folders.
QIcon fromIconValue(const std::string& value, const QStringList& pixmaps) {
  if (value.empty()) return {};
  const QString v = QString::fromStdString(value);
  if (v.startsWith('/')) return fromFile(v);  // an absolute Icon is a file of its own
  if (v.contains('/')) return {};             // a relative path names no icon
  QString bare = v;
  for (const QString& kind : pictureKinds())
    if (v.endsWith(kind, Qt::CaseInsensitive)) bare.chop(kind.size());
  if (QIcon themed = QIcon::fromTheme(bare); !themed.isNull()) return themed;
  for (const QString& folder : pixmaps) {
    if (bare != v)
      if (QIcon icon = fromFile(folder + '/' + v); !icon.isNull()) return icon;
    for (const QString& kind : pictureKinds())
      if (QIcon icon = fromFile(folder + '/' + bare + kind); !icon.isNull()) return icon;
  }
  return {};
}

QIcon genericProgramIcon() {
  QIcon icon = QIcon::fromTheme("application-x-executable");
  if (icon.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance()))
    icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  if (icon.isNull()) {
    QPixmap blank(32, 32);
    blank.fill(Qt::transparent);
    icon = QIcon(blank);
  }
  return icon;
}

}  // namespace

QStringList pixmapFolders() {
  QStringList folders;
  for (const QString& d : dataDirs()) folders << d + "/pixmaps";
  folders.removeDuplicates();
  // /usr/share is among the data folders in any case: its pixmaps go last.
  folders.removeAll(QStringLiteral("/usr/share/pixmaps"));
  folders << QStringLiteral("/usr/share/pixmaps");
  return folders;
}

void addSystemIconPaths() {
  QStringList themes = QIcon::themeSearchPaths();
  for (const QString& d : dataDirs())
    if (!themes.contains(d + "/icons")) themes << d + "/icons";
  QIcon::setThemeSearchPaths(themes);
  // Without a desktop session Qt knows no theme; hicolor is where applications install theirs
  // and Adwaita (when present) has the generic ones.
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName("hicolor");
  if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == "hicolor") {
    for (const QString& d : themes)
      if (QFileInfo(d + "/Adwaita/index.theme").isFile()) {
        QIcon::setFallbackThemeName("Adwaita");
        break;
      }
  }
}

IconCache::IconCache(AppRegistry* apps, QStringList pixmaps) : apps_(apps), pixmaps_(std::move(pixmaps)) {
  addSystemIconPaths();
}

QIcon IconCache::forProcess(const std::string& appKey, const std::string& path) {
  return icon(appKey.empty() ? path : appKey);
}

QIcon IconCache::icon(const std::string& keyOrPath) {
  if (const auto it = cache_.find(keyOrPath); it != cache_.end()) return it->second;
  if (auto found = own(keyOrPath)) return cache_.emplace(keyOrPath, std::move(*found)).first->second;
  if (!generic_) generic_ = genericProgramIcon();
  return *generic_;
}

std::optional<QIcon> IconCache::own(const std::string& keyOrPath) const {
  if (!apps_ || keyOrPath.empty()) return std::nullopt;
  const auto table = apps_->table();
  const AppEntry* app = isAppKey(keyOrPath) ? table->byKey(keyOrPath) : table->byExecutable(keyOrPath);
  if (!app) return std::nullopt;
  QIcon icon = fromIconValue(app->icon, pixmaps_);
  if (icon.isNull()) return std::nullopt;
  return icon;
}

}  // namespace qel
