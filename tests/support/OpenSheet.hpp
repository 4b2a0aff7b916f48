#pragma once
// Which sheet a host shows, and the user's own way of closing it; and a registered sheet given
// content of a test's own.
#include <QApplication>
#include <QKeyEvent>

#include <optional>
#include <string>
#include <utility>

#include "Qel/Window/SheetHost.hpp"

namespace qel::test {

// The name of the sheet on show; none while no sheet is open.
inline std::optional<std::string> openSheet(const SheetHost& host) { return host.shownName(); }

// Presses `key` with no control of the sheet holding the focus (as the sheet opens): the key
// comes to the window the sheet is drawn over.
inline void pressOnWindow(const SheetHost& host, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  if (QWidget* sheet = host.sheet()) QApplication::sendEvent(sheet->window(), &press);
}

// The user closes the sheet on show with Escape.
inline void escape(const SheetHost& host) { pressOnWindow(host, Qt::Key_Escape); }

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
