#include "Qel/Kit/Art/TrayInk.hpp"

#include <QString>

#include <algorithm>
#include <map>
#include <tuple>

#include "Qel/Kit/Style/Legible.hpp"
#include "Qel/Kit/Style/Palette.hpp"

namespace qel {
namespace {

QColor darkInk() { return Palette::primaryText().forLight(); }
QColor lightInk() { return Palette::primaryText().forDark(); }

// Desktops whose panels are dark in a light scheme as they come; the first known name decides
// (GNOME Classic's panels are light, Ubuntu's session names itself before GNOME).
enum class Panels { dark, scheme };
std::optional<Panels> panelsOf(const QString& name) {
  static const std::map<QString, Panels> known{
      {QStringLiteral("gnome"), Panels::dark},          {QStringLiteral("unity"), Panels::dark},
      {QStringLiteral("pantheon"), Panels::dark},       {QStringLiteral("budgie"), Panels::dark},
      {QStringLiteral("x-cinnamon"), Panels::dark},     {QStringLiteral("cinnamon"), Panels::dark},
      {QStringLiteral("xfce"), Panels::dark},           {QStringLiteral("gnome-classic"), Panels::scheme},
      {QStringLiteral("kde"), Panels::scheme},          {QStringLiteral("lxqt"), Panels::scheme},
      {QStringLiteral("mate"), Panels::scheme},         {QStringLiteral("lxde"), Panels::scheme}};
  const auto it = known.find(name);
  return it == known.end() ? std::nullopt : std::optional(it->second);
}

}  // namespace

QStringList desktopNames(std::string_view desktop) {
  QStringList names;
  for (const QString& name : QString::fromUtf8(desktop.data(), qsizetype(desktop.size())).split(u':'))
    if (const QString n = name.trimmed().toLower(); !n.isEmpty()) names << n;
  return names;
}

QColor trayInkOn(const QColor& ground) {
  const QColor dark = darkInk(), light = lightInk();
  return Legible::contrast(dark, ground) >= Legible::contrast(light, ground) ? dark : light;
}

QColor knownPanelGround(std::string_view desktop, bool schemeLight) {
  // A window's ground of the look stands for a panel's: only its lightness counts.
  const auto ground = [](bool light) { return Palette::qtPalette(light).color(QPalette::Window); };
  for (const QString& name : desktopNames(desktop))
    if (const auto panels = panelsOf(name)) return ground(*panels == Panels::scheme && schemeLight);
  return ground(schemeLight);
}

QColor trayInk(const TrayFacts& facts) { return trayInkOn(trayGround(facts)); }

QColor trayGround(const TrayFacts& facts) {
  if (facts.ground && facts.ground->isValid()) return *facts.ground;
  if (facts.iconInk && facts.iconInk->isValid()) {
    // The tray's own icon colour was chosen for its ground: the ground the nearer ink suits.
    const QColor dark = darkInk(), light = lightInk();
    const bool darkSuits = Legible::contrast(dark, *facts.iconInk) <= Legible::contrast(light, *facts.iconInk);
    return Palette::qtPalette(darkSuits).color(QPalette::Window);
  }
  return knownPanelGround(facts.desktop, facts.schemeLight);
}

double trayFaintShare(const QColor& ink, const QColor& ground, double share) {
  const auto mixed = [&](double s) {
    QColor top = ink;
    top.setAlphaF(float(s));
    return Legible::over(ground, top);
  };
  // In hundredths: the eye can't tell the steps apart, and the search stays short.
  double s = std::clamp(share, 0.0, 1.0);
  while (s < 1 && Legible::contrast(mixed(s), ground) < kTrayContrast) s = std::min(1.0, s + 0.01);
  return s;
}

bool TrayGroundWatch::take(const std::optional<QColor>& read) {
  if (!read || !read->isValid()) return false;
  const bool sameInk = !trusted_ || trayInkOn(*read) == trayInkOn(*trusted_);
  if (sameInk || (pending_ && trayInkOn(*read) == trayInkOn(*pending_))) {
    trusted_ = read;
    pending_.reset();
    return true;
  }
  pending_ = read;
  return false;
}

std::optional<QColor> groundAround(const QImage& picture, const QRect& item) {
  constexpr int kRing = 3;
  const QRect around = item.adjusted(-kRing, -kRing, kRing, kRing).intersected(picture.rect());
  // Colours a little apart (a gradient, dithering) count as one; the ground is the mean of the
  // largest such group.
  struct Group {
    int count = 0;
    long red = 0, green = 0, blue = 0;
  };
  std::map<std::tuple<int, int, int>, Group> groups;
  for (int y = around.top(); y <= around.bottom(); ++y)
    for (int x = around.left(); x <= around.right(); ++x) {
      if (item.contains(x, y)) continue;
      const QRgb c = picture.pixel(x, y);
      Group& g = groups[{qRed(c) >> 4, qGreen(c) >> 4, qBlue(c) >> 4}];
      ++g.count;
      g.red += qRed(c);
      g.green += qGreen(c);
      g.blue += qBlue(c);
    }
  const Group* best = nullptr;
  for (const auto& [key, g] : groups)
    if (!best || g.count > best->count) best = &g;
  if (!best) return std::nullopt;
  return QColor(int(best->red / best->count), int(best->green / best->count), int(best->blue / best->count));
}

}  // namespace qel
