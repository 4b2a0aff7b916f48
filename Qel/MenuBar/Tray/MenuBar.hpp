#pragma once
// The tray item and everything hanging from it: its picture, text and tooltip (redrawn at most
// once per event-loop turn however often the store changes), the panel with its closing rules,
// the context menu (some tray hosts only ever open that), the replay shortcut and the way back to
// the main window. Where a StatusNotifierWatcher has a host, the item is a StatusNotifierItem of
// Qel's own, whose label carries the chosen figures beside the icon (hosts that show no label get
// the first figure as its picture), and whose picture also goes by name as a symbolic icon for hosts that
// tint those for their panel; elsewhere it is Qt's tray
// icon (XEmbed): the tray gives it a square, too small for the figures beside the icon, so they
// are in its tooltip (with only text chosen, the first figure fills the square). Where the desktop has
// no tray, closing the main window minimises it instead, so the program is never left running
// out of sight; a tray that appears later is taken up.
#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Qel/Kit/Art/RunnerPlayer.hpp"
#include "Qel/Kit/Art/TrayInk.hpp"
#include "Qel/MenuBar/Panel/MenuBarPanel.hpp"
#include "Qel/MenuBar/Panel/MenuPanel.hpp"
#include "Qel/MenuBar/Tray/HotKey.hpp"
#include "Qel/MenuBar/Tray/TrayGround.hpp"
#include "Qel/MenuBar/Tray/TrayIconFiles.hpp"
#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Parts/SettingsState.hpp"

class QWidget;

namespace qel {

class StatusNotifierItem;

class MenuBar : public QObject {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void()> showMain;  // brings the main window forward
    std::function<void()> replay;    // analyses the last sixty seconds and shows them
    std::function<void()> quit;      // ends the program
    std::function<QWidget*()> memoryAdvice;  // makes the panel's compact memory advice card
  };

  // `window` is the main window whose closing is watched; `commands` the application's commands
  // offered at the end of the context menu. Both outlive this object.
  // `parts` is handed to the panel each time it opens; the item itself reads the live part and
  // the settings and follows all of `parts.everything`.
  MenuBar(ViewContext parts, const QList<QAction*>& commands, QWidget& window, Actions actions, QObject* parent = nullptr);
  ~MenuBar() override;

  // Makes the tray item (when a tray is there), the shortcut and the first picture. Once.
  void connectTray();

  // Opens the panel, or closes it when it is open.
  void toggle();
  void closePanel();
  void showMain();
  // The program is ending: closing the window no longer minimises it.
  void prepareToQuit() { quitting_ = true; }
  // Queues one update of the item for the next loop turn; more calls before it runs add nothing.
  void scheduleUpdate();
  // Makes the words of the item and its menus again in the language now chosen.
  void retranslate();

  // The shortcut's state in words, for where the shortcut is shown.
  QString hotKeyNote() const;
  const HotKey* hotKey() const { return hotKey_.get(); }
  const RunnerPlayer& runner() const { return runner_; }
  // How many times the item was brought up to date (one per loop turn at most).
  int updates() const { return updates_; }
  // Whether a tray shows the item; without one, closing the window minimises it.
  bool inTray() const;

 signals:
  void panelOpened();
  void panelClosed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateButton();
  // The ink for the tray the item is in now (the XEmbed tray read again when it moved or a while
  // has passed); also learns the ground it is for.
  QColor trayInk();
  void setTrayImage(const QImage& image);
  void openNotifier();
  void notifierShown(bool shown);
  void syncNotifierMenu();
  void makeXEmbedTray();
  void watchForTray();
  void toggleAt(std::optional<QPoint> pointer);
  bool pointerOnItem() const;
  void explainNoTray();

  ViewContext parts_;
  QPointer<QWidget> window_;
  Actions actions_;
  std::unique_ptr<QMenu> menu_;
  QAction* showPanel_;
  QAction* openMain_;
  QAction* whatHappened_;
  // Qt's tray icon (a child named "trayIcon"), while no StatusNotifierItem host shows the item.
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::unique_ptr<StatusNotifierItem> notifier_;
  std::unique_ptr<QSocketNotifier> notifierWatch_;
  std::unique_ptr<TrayIconFiles> iconFiles_;
  bool notifierShown_ = false;
  bool menuSyncScheduled_ = false;
  QPointer<MenuBarPanel> panel_;
  std::unique_ptr<HotKey> hotKey_;
  RunnerPlayer runner_;
  QTimer trayWatch_;
  QElapsedTimer sinceDeactivationClose_;
  // What the tray's picture was drawn from.
  struct TrayLook {
    std::optional<MenuIconStyle> style;
    QRgb ink = 0;
    QRgb ground = 0;
    double dpr = 0;
    QString text;
    int height = 0;
    std::vector<int> shape;
    bool operator==(const TrayLook&) const = default;
  };
  QImage shown_;
  TrayLook drawn_;
  QColor ink_;
  QColor ground_;
  TrayGroundWatch trayGround_;
  std::optional<QColor> trayIconInk_;
  // Qt's widget of the XEmbed icon, watched for moves within its tray.
  QPointer<QWidget> trayIconWidget_;
  bool trayIconMoved_ = true;
  QElapsedTimer sinceXEmbedRead_;
  bool connected_ = false;
  bool updateScheduled_ = false;
  bool explainedNoTray_ = false;
  bool quitting_ = false;
  int updates_ = 0;
};

}  // namespace qel
