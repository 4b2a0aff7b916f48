#pragma once
// The colour the tray item is drawn in. The item sits on a panel's ground, which is not the
// desktop's colour scheme: GNOME's bar and the default panels of Xfce and Cinnamon are dark in a
// light scheme, Plasma's follow the scheme, an XEmbed tray can be any colour. The item takes
// whichever of the two inks stands out more from that ground (3 : 1 at least, whatever it is),
// and learns the ground from the best witness there is: the tray's own pixels, else the colour
// the tray asks its icons to take, else what the desktop is known to draw.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <optional>
#include <string_view>

namespace qel {

struct TrayFacts {
  std::optional<QColor> ground;   // read around the item where the tray shows it
  std::optional<QColor> iconInk;  // the foreground an XEmbed tray publishes for its icons
  std::string_view desktop;       // XDG_CURRENT_DESKTOP: names separated by ':'
  bool schemeLight = true;        // the desktop's colour scheme
};

// The desktops XDG_CURRENT_DESKTOP names (separated by ':'), in its order, in lower case.
QStringList desktopNames(std::string_view desktop);

// The least contrast the item keeps against its ground.
inline constexpr double kTrayContrast = 3.0;

// Of the dark and the light ink, the one that stands out more from `ground`.
QColor trayInkOn(const QColor& ground);
// The ground of the panels `desktop` draws in its scheme: dark where its panels stay dark in a
// light scheme, else the scheme's own.
QColor knownPanelGround(std::string_view desktop, bool schemeLight);
// The ink for what is known of the tray, best witness first.
QColor trayInk(const TrayFacts& facts);
// The ground the item is drawn for, from the same witnesses: where only the tray's icon colour
// is known, the look's window ground on the side that ink suits.
QColor trayGround(const TrayFacts& facts);

// The share of `ink` a faint part (a gauge's track, a dot's ring) is drawn at on `ground`: its
// own `share` where that already stands out by 3 : 1, else the least that does. The parts drawn
// in full ink stay apart from it wherever the ground leaves room for both.
double trayFaintShare(const QColor& ink, const QColor& ground, double share);

// The tray ground the item trusts, from its reads of the screen. A read that calls for the same
// ink replaces it at once; one that would turn the ink over only when the next read agrees: a
// window that has just left the item (its own menu) can still show there until the tray redraws.
class TrayGroundWatch {
 public:
  // Whether `read` was taken; none (nothing could be read) keeps what is trusted.
  bool take(const std::optional<QColor>& read);
  const std::optional<QColor>& ground() const { return trusted_; }

 private:
  std::optional<QColor> trusted_, pending_;
};

// The ground of a tray from a picture of it with the item at `item`: the colour most of the
// pixels around the item share (the item itself and its neighbours' pictures left out). None
// when the picture holds nothing around the item.
std::optional<QColor> groundAround(const QImage& picture, const QRect& item);

}  // namespace qel
