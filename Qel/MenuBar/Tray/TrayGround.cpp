#include "Qel/MenuBar/Tray/TrayGround.hpp"

#include <QImage>

#include <cstring>

#include "Qel/Kit/Art/TrayInk.hpp"
#include "Qel/Kit/X11Connection.hpp"

namespace qel {
namespace {

// Each answer the server gives is a wait that wakes the program, so what can be asked together
// is asked before any answer is awaited, and what stands (the names of the tray's atoms, the
// tray's owner, the window that holds the icon) is kept and asked about at once, in the first
// round, on the guess that it still stands: a read costs two waits while nothing moved.

struct TrayAtoms {
  xcb_connection_t* on = nullptr;
  xcb_atom_t selection = XCB_ATOM_NONE, colours = XCB_ATOM_NONE;
};

const TrayAtoms& trayAtoms(xcb_connection_t* c) {
  static TrayAtoms atoms;
  // Made where they don't exist yet (a tray that publishes no colours): one that does not exist
  // would be asked for again on every read.
  if (atoms.on != c || atoms.selection == XCB_ATOM_NONE || atoms.colours == XCB_ATOM_NONE)
    atoms = {c, x11Atom(c, "_NET_SYSTEM_TRAY_S0", true), x11Atom(c, "_NET_SYSTEM_TRAY_COLORS", true)};
  return atoms;
}

// The reply to `cookie`, or none; an error (a window kept from the last read that has gone since)
// comes back here rather than to the program's event queue.
template <class Reply, class Cookie>
XReply<Reply> answer(xcb_connection_t* c, Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                     Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  XReply<Reply> got(reply(c, cookie, &error), &std::free);
  std::free(error);
  return got;
}

template <class Reply>
XReply<Reply> none() {
  return {nullptr, &std::free};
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

// Where the item lies in `panel` (the window on top at the item) and how large the panel is:
// asked together, before either answer is awaited.
struct PanelPlace {
  xcb_translate_coordinates_cookie_t origin{};
  xcb_get_geometry_cookie_t size{};
};

PanelPlace askPanelPlace(xcb_connection_t* c, xcb_window_t icon, xcb_window_t panel) {
  return {xcb_translate_coordinates(c, icon, panel, 0, 0), xcb_get_geometry(c, panel)};
}

// The pixels of the panel around the item (`item` its rectangle there, in the panel's pixels).
std::optional<QColor> panelGround(xcb_connection_t* c, xcb_window_t panel, const QRect& item, const QSize& panelSize) {
  constexpr int kMargin = 3;
  const QRect area = item.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(QRect(QPoint(), panelSize));
  if (area.isEmpty()) return std::nullopt;
  XReply<xcb_get_image_reply_t> image = answer(
      c, &xcb_get_image_reply,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, panel, std::int16_t(area.x()), std::int16_t(area.y()),
                    std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u));
  // Only the 32 bits a pixel of the usual true-colour depths take are understood.
  if (!image || (image->depth != 24 && image->depth != 32)) return std::nullopt;
  const int length = xcb_get_image_data_length(image.get());
  if (length != area.width() * area.height() * 4) return std::nullopt;
  QImage picture(area.size(), QImage::Format_RGB32);
  const std::uint8_t* data = xcb_get_image_data(image.get());
  for (int y = 0; y < area.height(); ++y) std::memcpy(picture.scanLine(y), data + y * area.width() * 4, area.width() * 4);
  return groundAround(picture, item.translated(-area.topLeft()));
}

}  // namespace

XEmbedTray readXEmbedTray(unsigned icon, const QSize& size) {
  xcb_connection_t* c = x11Connection();
  if (!c || icon == 0) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return {};
  const xcb_window_t root = screen->root;
  const TrayAtoms& atoms = trayAtoms(c);
  // The tray's owner and its panel as the last read found them.
  static struct {
    xcb_connection_t* on = nullptr;
    xcb_window_t owner = XCB_NONE, panel = XCB_NONE;
  } last;
  if (last.on != c) last = {c, XCB_NONE, XCB_NONE};
  const auto askColours = [&](xcb_window_t owner) {
    return xcb_get_property(c, 0, owner, atoms.colours, XCB_ATOM_CARDINAL, 0, 12);
  };

  // The first round: the tray's owner, the item's centre on the screen with the window on top
  // there, and, on the guess that they stand, the last owner's colours and the item's place in
  // the last panel.
  const auto ownerAsked = xcb_get_selection_owner(c, atoms.selection);
  const auto centreAsked = xcb_translate_coordinates(c, icon, root, std::int16_t(size.width() / 2),
                                                     std::int16_t(size.height() / 2));
  const xcb_window_t lastOwner = last.owner, lastPanel = last.panel;
  const auto coloursAsked = lastOwner != XCB_NONE ? askColours(lastOwner) : xcb_get_property_cookie_t{};
  const PanelPlace placeAsked = lastPanel != XCB_NONE ? askPanelPlace(c, icon, lastPanel) : PanelPlace{};
  const auto owner = answer(c, &xcb_get_selection_owner_reply, ownerAsked);
  const auto centre = answer(c, &xcb_translate_coordinates_reply, centreAsked);
  auto colours = lastOwner != XCB_NONE ? answer(c, &xcb_get_property_reply, coloursAsked) : none<xcb_get_property_reply_t>();
  auto origin = lastPanel != XCB_NONE ? answer(c, &xcb_translate_coordinates_reply, placeAsked.origin)
                                      : none<xcb_translate_coordinates_reply_t>();
  auto panelSize = lastPanel != XCB_NONE ? answer(c, &xcb_get_geometry_reply, placeAsked.size)
                                         : none<xcb_get_geometry_reply_t>();

  XEmbedTray tray;
  const bool owned = owner && owner->owner != XCB_NONE && owner->owner != root;
  last.owner = owned ? owner->owner : XCB_NONE;
  if (owned && owner->owner != lastOwner) colours = answer(c, &xcb_get_property_reply, askColours(owner->owner));
  if (owned) tray.iconInk = trayIconInk(colours.get());

  const xcb_window_t top = centre && centre->same_screen ? centre->child : XCB_NONE;
  if (top == XCB_NONE || size.isEmpty()) return tray;
  // X gives a window's pixels as the screen shows them: under a menu, the menu's.
  tray.covered = topLevelOf(c, root, icon, top) != top;
  if (tray.covered) return tray;
  if (top != lastPanel) {
    const PanelPlace place = askPanelPlace(c, icon, top);
    origin = answer(c, &xcb_translate_coordinates_reply, place.origin);
    panelSize = answer(c, &xcb_get_geometry_reply, place.size);
  }
  last.panel = top;
  if (!origin || !panelSize) return tray;
  tray.ground = panelGround(c, top, QRect(QPoint(origin->dst_x, origin->dst_y), size),
                            QSize(panelSize->width, panelSize->height));
  return tray;
}

}  // namespace qel
