#pragma once
// The tray panel's parts and doors, all of them the one store's.
#include "Qel/MenuBar/Panel/MenuPanel.hpp"
#include "Qel/Store/Store.hpp"

namespace qel {

inline PanelParts panelParts(Store& store) {
  return {.live = store.live(),
          .processes = store.processes(),
          .day = store.day(),
          .shownDay = store.shownDay(),
          .insights = store.insights(),
          .sleep = store.sleep(),
          .taming = store.taming(),
          .alerts = store.alerts(),
          .settings = store.settings(),
          .navigation = store.navigation(),
          .changes = store.changes(Concern::all),
          .navigator = store.navigation(),
          .dayBrowsing = store.shownDay(),
          .processActions = store.taming(),
          .alertActions = store.alerts()};
}

}  // namespace qel
