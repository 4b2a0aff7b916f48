#pragma once
// The main window's sheets as the program presents them: every view registered, over a stand-in
// for the window at its smallest, opened and closed by the fixture's store.
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Store/Parts/DayPoster.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Window/SheetHost.hpp"
#include "tests/Window/BusyAfternoon.hpp"

namespace qel::test {

struct HostedSheets {
  explicit HostedSheets(BusyAfternoon& day)
      : updater(day.defaults, {}), owner(), host((registerMainViews(registry, updater), day.context()), registry, &owner) {
    owner.resize(Window::leastWidth, Window::leastHeight);
    owner.show();
  }
  // The sheet of type T on show, or none.
  template <class T>
  T* shown() const {
    return host.sheet() ? host.sheet()->findChild<T*>() : nullptr;
  }

  // Every sheet but the settings, each with what opens it.
  std::vector<std::pair<std::string, std::function<void()>>> everySheet(Store& store) {
    return {
        {"what's new", [this] { updater.setShowingWhatsNew(true); }},
        {"licenses", [&store] { store.navigation().setShowingLicenses(true); }},
        {"export", [&store] { store.navigation().setExporting(posterData(store.shownDay(), store.sleep())); }},
        {"replay", [&store] { store.navigation().setIncident(store.insights().insight().analyze(store.clock().now())); }},
        {"sleep", [&store] { store.navigation().setSleepReport(store.sleep().lastSleep()); }},
        {"stretch", [&store] { store.navigation().setStretchReport(store.stretches().stretches().front()); }},
        {"process", [&store] { store.navigation().setDetailPID(4410); }},
    };
  }
  // Closes whichever of them is open.
  void closeAll(Store& store) {
    updater.setShowingWhatsNew(false);
    store.navigation().setShowingLicenses(false);
    store.navigation().setExporting(std::nullopt);
    store.navigation().setIncident(std::nullopt);
    store.navigation().setSleepReport(std::nullopt);
    store.navigation().setStretchReport(std::nullopt);
    store.navigation().setDetailPID(std::nullopt);
    BusyAfternoon::settle();
  }

  Updater updater;
  ViewRegistry registry;
  QWidget owner;
  SheetHost host;
};

}  // namespace qel::test
