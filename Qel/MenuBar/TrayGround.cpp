#include "Qel/MenuBar/TrayGround.hpp"

#include <QImage>

#include <cstring>

#include "Qel/Kit/Art/TrayInk.hpp"
#include "Qel/MenuBar/X11Connection.hpp"

namespace qel {
namespace {

// Each answer the server gives is a wait that wakes the program, so what can be asked together
// is asked before any answer is awaited, and what stands (the names of the tray's atoms, which
// window holds the icon) is kept.

struct TrayAtoms {
  xcb_connection_t* on = nullptr;
  xcb_atom_t selection = XCB_ATOM_NONE, colours = XCB_ATOM_NONE;
};

const TrayAtoms& trayAtoms(xcb_connection_t* c) {
  static TrayAtoms atoms;
  if (atoms.on != c || atoms.selection == XCB_ATOM_NONE || atoms.colours == XCB_ATOM_NONE)
    atoms = {c, x11Atom(c, "_NET_SYSTEM_TRAY_S0"), x11Atom(c, "_NET_SYSTEM_TRAY_COLORS")};
  return atoms;
}

// The foreground of _NET_SYSTEM_TRAY_COLORS: its first three of twelve 16-bit channels.
std::optional<QColor> trayIconInk(xcb_get_property_reply_t* reply) {
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 12) return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  const auto channel = [](std::uint32_t x) { return int(std::min<std::uint32_t>(x, 0xFFFF) >> 8); };
  return QColor(channel(v[0]), channel(v[1]), channel(v[2]));
}

// The root's child that holds `window` (the tray's panel, or its frame), kept while `onTop`, the
// root's child on top at the item, is that one.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_window_t onTop) {
  static struct {
    xcb_connection_t* on = nullptr;
    xcb_window_t window = XCB_NONE, top = XCB_NONE;
  } known;
  if (known.on == c && known.window == window && known.top == onTop) return onTop;
  xcb_window_t at = window;
  // A tray nests its icons a few windows deep; the guard only stops a server that lies.
  for (int depth = 0; depth < 16 && at != XCB_NONE; ++depth) {
    XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr), &std::free);
    if (!tree) return XCB_NONE;
    if (tree->parent == root) {
      known = {c, window, at};
      return at;
    }
    at = tree->parent;
  }
  return XCB_NONE;
}

// The pixels of `panel` (the window on top at the item) around the item, and where the item lies
// in them.
std::optional<QColor> panelGround(xcb_connection_t* c, xcb_window_t root, xcb_window_t panel, const QRect& item) {
  constexpr int kMargin = 3;
  // Both asked before either answer is awaited.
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
  const xcb_window_t root = screen->root;
  const TrayAtoms& atoms = trayAtoms(c);
  const bool named = atoms.selection != XCB_ATOM_NONE && atoms.colours != XCB_ATOM_NONE;
  const bool placed = item.isValid() && !item.isEmpty();
  // The tray's owner and the window on top at the item: one wait.
  const auto ownerAsked = named ? xcb_get_selection_owner(c, atoms.selection) : xcb_get_selection_owner_cookie_t{};
  const auto topAsked = placed ? xcb_translate_coordinates(c, root, root, std::int16_t(item.center().x()),
                                                           std::int16_t(item.center().y()))
                               : xcb_translate_coordinates_cookie_t{};
  XReply<xcb_get_selection_owner_reply_t> owner(
      named ? xcb_get_selection_owner_reply(c, ownerAsked, nullptr) : nullptr, &std::free);
  XReply<xcb_translate_coordinates_reply_t> top(placed ? xcb_translate_coordinates_reply(c, topAsked, nullptr) : nullptr,
                                                &std::free);
  // Its colours are answered before the ground's questions, which follow them.
  const bool owned = owner && owner->owner != XCB_NONE && owner->owner != root;
  const auto coloursAsked = owned ? xcb_get_property(c, 0, owner->owner, atoms.colours, XCB_ATOM_CARDINAL, 0, 12)
                                  : xcb_get_property_cookie_t{};
  XEmbedTray tray;
  if (top && top->child != XCB_NONE) {
    // X gives a window's pixels as the screen shows them: under a menu, the menu's.
    tray.covered = icon != 0 && topLevelOf(c, root, icon, top->child) != top->child;
    if (!tray.covered) tray.ground = panelGround(c, root, top->child, item);
  }
  if (owned) {
    XReply<xcb_get_property_reply_t> colours(xcb_get_property_reply(c, coloursAsked, nullptr), &std::free);
    tray.iconInk = trayIconInk(colours.get());
  }
  return tray;
}

}  // namespace qel
