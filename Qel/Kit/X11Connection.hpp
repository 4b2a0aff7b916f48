#pragma once
// The program's own connection to the X server, for the little it asks of it directly.
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace qel {

template <class T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

// Null off X11 or when the connection broke.
xcb_connection_t* x11Connection();
// The atom named `name`; XCB_ATOM_NONE when it does not exist (and `create` is false).
xcb_atom_t x11Atom(xcb_connection_t* c, std::string_view name, bool create = false);

}  // namespace qel
