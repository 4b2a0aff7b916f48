#pragma once
// The settings window: a sidebar of five tabs, a header with the tab's title and a close button,
// the tab's body in a scroll area, and a footer with a note and "Done". Every control writes
// through at once, so closing needs no save. The tab on show is the store's, kept for the run.
#include <QAbstractButton>
#include <QWidget>

#include <array>
#include <string>

#include "Qel/Sheets/Settings/SettingsTabs.hpp"
#include "Qel/Store/Parts/ViewContext.hpp"
#include "Qel/Text/Loc.hpp"

class QLayout;
class QScrollArea;

namespace qel {

class PlainLabel;
class TabBody;

struct SettingsTabInfo {
  const char* id;
  const char* symbol;
  const char* title;  // English key
};
inline constexpr std::array<SettingsTabInfo, 5> kSettingsTabs{{
    {"general", "gearshape", Lkey("General")},
    {"menubar", "menubar.rectangle", Lkey("Tray")},
    {"alerts", "bell", Lkey("Alerts")},
    {"background", "moon", Lkey("Background rules")},
    {"data", "externaldrive", Lkey("Data")},
}};

class SettingsSheet : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 860, kHeight = 600;

  // Every change of the store has the tab on show re-read all it shows.
  SettingsSheet(const ViewContext& context, SettingsServices services, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildSidebar();
  QLayout* buildMain();
  void sync();
  void showTab(const std::string& tab);

  ViewContext context_;
  SettingsServices services_;
  std::array<QAbstractButton*, kSettingsTabs.size()> tabButtons_{};
  PlainLabel* title_;
  QAbstractButton* close_;
  QAbstractButton* done_;
  QScrollArea* scroll_;
  TabBody* body_ = nullptr;
  std::string bodyTab_;
};

}  // namespace qel
