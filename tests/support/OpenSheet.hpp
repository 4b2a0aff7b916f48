#pragma once
// Which sheet a host shows, as the window manager learns it: the role of the sheet's window; and
// a registered sheet given content of a test's own.
#include <QDialog>

#include <optional>
#include <string>
#include <utility>

#include "Qel/Window/SheetHost.hpp"

namespace qel::test {

// The name of the sheet on show; none while no sheet is open.
inline std::optional<std::string> openSheet(const SheetHost& host) {
  if (!host.dialog()) return std::nullopt;
  return host.dialog()->windowRole().toStdString();
}

// The registry's sheet `name`, asked for and withdrawn as before, now made by `factory`; an
// empty factory leaves it without content.
inline void setSheetContent(ViewRegistry& registry, const std::string& name, ViewFactory factory) {
  for (SheetEntry sheet : registry.sheets())
    if (sheet.name == name) {
      sheet.factory = std::move(factory);
      registry.addSheet(std::move(sheet));  // takes the place of the one of that name
      return;
    }
}

}  // namespace qel::test
