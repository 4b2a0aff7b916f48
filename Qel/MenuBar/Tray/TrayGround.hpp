#pragma once
// What an XEmbed tray shows of itself to the X server: the colour it asks its icons to take
// (_NET_SYSTEM_TRAY_COLORS, where it publishes one) and its ground, read from the pixels of the
// window that holds the item, around the item. The choice of ink is TrayInk's.
#include <QColor>
#include <QSize>

#include <optional>

namespace qel {

struct XEmbedTray {
  std::optional<QColor> iconInk;
  std::optional<QColor> ground;
  // Another window (a menu, a panel) lay over the icon: what the screen shows there is not the
  // tray's, so no ground was read.
  bool covered = false;
};

// `icon` is the tray icon's own window (0 reads nothing), `size` large in the screen's own pixels
// (an empty one reads no ground). The ground is read only while the window on top at the item's
// centre is the one that holds the icon (the tray's panel), not a menu or another window over
// it. Nothing is read off X11.
XEmbedTray readXEmbedTray(unsigned icon, const QSize& size);

}  // namespace qel
