#pragma once
// What an XEmbed tray shows of itself to the X server: the colour it asks its icons to take
// (_NET_SYSTEM_TRAY_COLORS, where it publishes one) and its ground, read from the pixels of the
// window that holds the item, around the item. The choice of ink is TrayInk's.
#include <QColor>
#include <QRect>

#include <optional>

namespace qel {

struct XEmbedTray {
  std::optional<QColor> iconInk;
  std::optional<QColor> ground;
};

// `item` is the tray icon's rectangle on the screen, in the screen's own pixels; an empty one reads
// no ground. Nothing is
// read off X11.
XEmbedTray readXEmbedTray(const QRect& item);

}  // namespace qel
