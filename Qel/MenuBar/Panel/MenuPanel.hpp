#pragma once
// What the tray panel shows: how the machine is doing in one line, four metric tiles, three small
// ones, the day, the busiest processes, the network, three switches and a footer, with the
// store's toasts just above its switches. Which optional sections it holds (the sleep row, the
// memory advice, the Bluetooth devices) is decided once when it opens; everything else follows
// the store live.
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Qel/History/SleepSession.hpp"
#include "Qel/Kit/OnScreenWatch.hpp"
#include "Qel/MenuBar/Panel/PanelFacts.hpp"
#include "Qel/Store/Parts/ViewContext.hpp"

class QLabel;
class QScrollArea;

namespace qel {

class IconCache;
class MenuCell;
class MiniCell;
class PanelBatteries;
class PanelCard;
class PanelChip;
class PanelProcRow;
class PanelToast;
class PanelToggle;
class PlainLabel;
class TodayStrip;
enum class Page;

class MenuPanel : public QWidget {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void()> openMain;  // brings the main window forward (and closes the panel)
    std::function<void()> replay;    // brings the main window forward with the last sixty seconds analysed
    std::function<void()> quit;      // ends the program
    std::function<QWidget*()> memoryAdvice;  // makes the compact memory advice card
  };
  // The optional sections, as the store had them when the panel opened.
  struct Sections {
    std::optional<SleepSession> sleepShown;
    bool showMemoryAdvice = false;
    bool showBluetooth = false;
  };
  static Sections sectionsAtOpen(const LiveState& live, const InsightState& insights, const SleepState& sleep);

  // It reads a little of every part of the store, all of which it follows.
  MenuPanel(ViewContext parts, Actions actions, QWidget* parent = nullptr);
  ~MenuPanel() override;

  // Reads the store into every part.
  void refresh();

  // The height its lines take at its width, wrapped titles and notes included.
  QSize sizeHint() const override;
  // Its height where it may be at most `room` tall: all of it when it fits; else short enough
  // that the scrolled sections end between two of their rows, so no line shows cut in two.
  int heightWithin(int room) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildBody();
  QWidget* buildSleepRow();
  QWidget* buildTopProcesses();
  QWidget* buildHeader();
  QWidget* buildGrid();
  QWidget* buildSection(const QString& title, PlainLabel** note, QWidget* content);
  QWidget* buildNetwork();
  QWidget* buildBluetooth();
  QWidget* buildSwitches();
  QWidget* buildFooter();
  // Settings, "What just happened" and Quit, then "Open Qel", in their order along the footer;
  // `footer` keeps their colours following the appearance.
  std::array<QWidget*, 4> footerButtons(QWidget* footer);
  void refreshHeader(const ViewContext& s);
  // Keeps the header, while the panel is open, as tall as the tallest headline it may show.
  void holdHeader();
  void refreshTiles(const ViewContext& s);
  void refreshTopProcesses(const ViewContext& s);
  void refreshNetwork(const ViewContext& s);
  void refreshBluetooth(const ViewContext& s);
  // The switches and the toast above them.
  void refreshSwitches(const ViewContext& s);
  void open(Page page);
  void jump(int slot);
  void placeToast();
  void screenChanged();

  ViewContext parts_;
  Actions actions_;
  Sections sections_;
  std::unique_ptr<IconCache> icons_;

  QWidget* header_ = nullptr;
  class MiniRing* ring_ = nullptr;
  PlainLabel* title_ = nullptr;
  PlainLabel* subtitle_ = nullptr;
  std::array<PanelChip*, 3> chips_{};
  std::array<MenuCell*, 4> cells_{};
  std::array<MiniCell*, 3> minis_{};
  TodayStrip* strip_ = nullptr;
  PlainLabel* todayNote_ = nullptr;
  std::array<PanelProcRow*, 5> rows_{};
  std::vector<HeldProc> top_;  // what the rows show
  class ListEngagement* topHold_ = nullptr;
  PlainLabel* networkNote_ = nullptr;
  PlainLabel* down_ = nullptr;
  PlainLabel* up_ = nullptr;
  PlainLabel* address_ = nullptr;
  QWidget* sleepRow_ = nullptr;
  QWidget* bluetoothRow_ = nullptr;
  PlainLabel* bluetoothNote_ = nullptr;
  PanelBatteries* batteries_ = nullptr;
  PlainLabel* noDevices_ = nullptr;
  QScrollArea* body_ = nullptr;
  QWidget* switches_ = nullptr;
  std::array<PanelToggle*, 3> toggles_{};
  PanelToast* toast_ = nullptr;
  QPointer<QWidget> toastHost_;
  // The card it stands on, whose glow follows the status. Held as a plain widget and cast at each
  // use: a focus change while the card is torn down still reaches the panel, and the card is then
  // no longer a PanelCard.
  QPointer<QWidget> card_;
  // A toast's time runs while the panel can be seen.
  OnScreenWatch screen_{this, [this] { screenChanged(); }};
};

}  // namespace qel
