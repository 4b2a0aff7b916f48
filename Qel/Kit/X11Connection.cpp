#include "Qel/Kit/X11Connection.hpp"

#include <QGuiApplication>

namespace qel {

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  return c && !xcb_connection_has_error(c) ? c : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* c, std::string_view name, bool create) {
  XReply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, !create, std::uint16_t(name.size()), name.data()), nullptr),
      &std::free);
  return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace qel
