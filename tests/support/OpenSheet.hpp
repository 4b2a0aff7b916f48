#pragma once
// Which sheet a host shows, as the window manager learns it: the role of the sheet's window.
#include <QDialog>

#include <optional>
#include <string>

#include "Qel/Window/SheetHost.hpp"

namespace qel::test {

// The name of the sheet on show; none while no sheet is open.
inline std::optional<std::string> openSheet(const SheetHost& host) {
  if (!host.dialog()) return std::nullopt;
  return host.dialog()->windowRole().toStdString();
}

}  // namespace qel::test
