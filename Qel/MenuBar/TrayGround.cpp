#include "Qel/MenuBar/TrayGround.hpp"

#include <QImage>

#include <cstring>
#include <vector>

#include "Qel/Kit/Art/TrayInk.hpp"
#include "Qel/MenuBar/X11Connection.hpp"

namespace qel {
namespace {

// The foreground of _NET_SYSTEM_TRAY_COLORS: its first three of twelve 16-bit channels.
std::optional<QColor> trayIconInk(xcb_connection_t* c, xcb_window_t root) {
  // Each reply is a wait on the server that wakes the program: the names, once known, are kept.
  static xcb_connection_t* namedOn = nullptr;
  static xcb_atom_t selection = XCB_ATOM_NONE, colours = XCB_ATOM_NONE;
  if (namedOn != c || selection == XCB_ATOM_NONE || colours == XCB_ATOM_NONE) {
    namedOn = c;
    selection = x11Atom(c, "_NET_SYSTEM_TRAY_S0");
    colours = x11Atom(c, "_NET_SYSTEM_TRAY_COLORS");
  }
  if (selection == XCB_ATOM_NONE || colours == XCB_ATOM_NONE) return std::nullopt;
  XReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
  if (!owner || owner->owner == XCB_NONE || owner->owner == root) return std::nullopt;
  XReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, owner->owner, colours, XCB_ATOM_CARDINAL, 0, 12), nullptr),
      &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 12) return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const auto channel = [](std::uint32_t x) { return int(std::min<std::uint32_t>(x, 0xFFFF) >> 8); };
  return QColor(channel(v[0]), channel(v[1]), channel(v[2]));
}

// The windows on top at `point`, from the root's child (the tray's panel, unless something lies
// over it) down to the innermost one.
std::vector<xcb_window_t> windowsAt(xcb_connection_t* c, xcb_window_t root, QPoint point) {
  std::vector<xcb_window_t> path;
  // A tray nests its icons a few windows deep; the guard only stops a server that lies.
  for (xcb_window_t w = root; path.size() < 16;) {
    XReply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, root, w, std::int16_t(point.x()), std::int16_t(point.y())), nullptr),
        &std::free);
    if (!at || at->child == XCB_NONE) break;
    path.push_back(w = at->child);
  }
  return path;
}

// The pixels of `panel` (the window on top at the item) around the item, and where the item lies
// in them.
std::optional<QColor> panelGround(xcb_connection_t* c, xcb_window_t root, xcb_window_t panel, const QRect& item) {
  constexpr int kMargin = 3;
  // Both asked before either answer is awaited: one wait on the server, not two.
  const auto originAsked = xcb_translate_coordinates(c, root, panel, 0, 0);
  const auto sizeAsked = xcb_get_geometry(c, panel);
  XReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, originAsked, nullptr), &std::free);
  XReply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, sizeAsked, nullptr), &std::free);
  if (!origin || !size) return std::nullopt;
  const QRect itemThere = item.translated(origin->dst_x, origin->dst_y);
  const QRect area = itemThere.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(QRect(0, 0, size->width, size->height));
  if (area.isEmpty()) return std::nullopt;
  XReply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, panel, std::int16_t(area.x()),
                                        std::int16_t(area.y()), std::uint16_t(area.width()),
                                        std::uint16_t(area.height()), ~0u),
                          nullptr),
      &std::free);
  // Only the 32 bits a pixel of the usual true-colour depths take are understood.
  if (!image || (image->depth != 24 && image->depth != 32)) return std::nullopt;
  const int length = xcb_get_image_data_length(image.get());
  if (length != area.width() * area.height() * 4) return std::nullopt;
  QImage picture(area.size(), QImage::Format_RGB32);
  const std::uint8_t* data = xcb_get_image_data(image.get());
  for (int y = 0; y < area.height(); ++y) std::memcpy(picture.scanLine(y), data + y * area.width() * 4, area.width() * 4);
  return groundAround(picture, itemThere.translated(-area.topLeft()));
}

}  // namespace

XEmbedTray readXEmbedTray(const QRect& item, unsigned icon) {
  xcb_connection_t* c = x11Connection();
  if (!c) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return {};
  XEmbedTray tray{.iconInk = trayIconInk(c, screen->root)};
  if (!item.isValid() || item.isEmpty()) return tray;
  const std::vector<xcb_window_t> path = windowsAt(c, screen->root, item.center());
  if (path.empty()) return tray;
  // X gives a window's pixels as the screen shows them: under a menu, the menu's.
  if (icon != 0 && path.back() != icon) {
    tray.covered = true;
    return tray;
  }
  tray.ground = panelGround(c, screen->root, path.front(), item);
  return tray;
}

}  // namespace qel
