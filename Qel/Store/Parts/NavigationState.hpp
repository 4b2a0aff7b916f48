#pragma once
// Where the user is: the page, the sheets asked for, the toast.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Qel/History/Incident.hpp"
#include "Qel/History/SleepSession.hpp"
#include "Qel/History/Stretch.hpp"
#include "Qel/Store/Concern.hpp"
#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Store/Parts/StorePart.hpp"
#include "Qel/Store/PosterData.hpp"

namespace qel {

struct Navigation {
  Page page = Page::overview;
  std::optional<std::int32_t> detailPID;
  std::optional<std::string> toast;
  bool showingSettings = false;
  bool showingLicenses = false;
  std::string settingsTab = "general";
  std::optional<Incident> incident;
  std::optional<PosterData> exporting;
  std::optional<SleepSession> sleepReport;
  std::optional<Stretch> stretchReport;
};

class NavigationState : public StorePart<Concern::navigation>, public Navigator {
 public:
  // `toastsWaitToBeSeen`: a toast's time runs only while a view that shows it is on screen
  // (setToastViewer); otherwise it runs at once, as where no view shows toasts at all.
  NavigationState(StoreContext& context, bool toastsWaitToBeSeen);

  Page page() const { return state_.page; }
  std::optional<std::int32_t> detailPID() const { return state_.detailPID; }
  const std::optional<std::string>& toast() const { return state_.toast; }
  bool showingSettings() const { return state_.showingSettings; }
  bool showingLicenses() const { return state_.showingLicenses; }
  const std::string& settingsTab() const { return state_.settingsTab; }
  const std::optional<Incident>& incident() const { return state_.incident; }
  const std::optional<PosterData>& exporting() const { return state_.exporting; }
  const std::optional<SleepSession>& sleepReport() const { return state_.sleepReport; }
  const std::optional<Stretch>& stretchReport() const { return state_.stretchReport; }

  void setPage(Page page) override { assign(state_.page, page); }
  void setDetailPID(std::optional<std::int32_t> pid) override { assign(state_.detailPID, pid); }
  void setShowingSettings(bool on) override { assign(state_.showingSettings, on); }
  void setShowingLicenses(bool on) override { assign(state_.showingLicenses, on); }
  void setSettingsTab(std::string tab) override { assign(state_.settingsTab, std::move(tab)); }
  void setIncident(std::optional<Incident> incident) override { assign(state_.incident, std::move(incident)); }
  void setExporting(std::optional<PosterData> data) override { assign(state_.exporting, std::move(data)); }
  void setSleepReport(std::optional<SleepSession> session) override { assign(state_.sleepReport, std::move(session)); }
  void setStretchReport(std::optional<Stretch> stretch) override { assign(state_.stretchReport, std::move(stretch)); }
  // Puts up a toast; it comes down 2.2 s after it was first on screen.
  void show(std::string toast) override;
  void setToastViewer(const void* viewer, bool onScreen) override;

 private:
  // Takes the toast down 2.2 s from now if it still shows `toast`.
  void clearToastLater(const std::string& toast);

  Navigation state_;
  const bool toastsWaitToBeSeen_;
  bool toastWaiting_ = false;  // the toast's time has not started: no view was on screen
  std::set<const void*> toastViewers_;
};

}  // namespace qel
