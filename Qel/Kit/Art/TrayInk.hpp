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

// The ground of a tray from a picture of it with the item at `item`: the colour most of the
// pixels around the item share (the item itself and its neighbours' pictures left out). None
// when the picture holds nothing around the item.
std::optional<QColor> groundAround(const QImage& picture, const QRect& item);

}  // namespace qel
