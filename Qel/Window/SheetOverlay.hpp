#pragma once
// A sheet drawn over its window rather than in a window of its own: the window's content dimmed
// under a scrim, and the sheet centred on it with its own header and close control, so the
// sheet sits over its window wherever the window is and whatever the window manager or
// compositor does (on Wayland a program can't place a window of its own).
//
// The sheet is as wide as its content and as tall as it, up to the room the window leaves: the
// window less a margin on every side, and, where the window reaches past the screen's work area
// (a short screen with a panel), only its part inside it. Beyond that the content scrolls, so
// every part of a sheet can be reached.
//
// While it is open the sheet takes every click and key meant for the window: a click beside it
// lands on the scrim, the keyboard stays within it (Tab goes round its controls), Escape closes
// it, and Return and Enter are its default action wherever the focus is. Its content is made
// again when the language changes.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "Qel/Store/Parts/NavigationState.hpp"

class QScrollArea;

namespace qel {

// Where a sheet may lie over a window of `window` (its own coordinates): the window less the
// sheet's margin on every side, of that only the part inside `workArea` (the screen's work area
// in the same coordinates) where the window's place on the screen is known.
QRect sheetRoom(const QRect& window, const std::optional<QRect>& workArea);

// A sheet of `size` centred in `room`, no taller than it, and kept to its top left where it is
// wider.
QRect sheetPlace(const QRect& room, const QSize& size);

class SheetOverlay : public QWidget {
  Q_OBJECT

 public:
  // Covers `owner` as long as it lives. `refill` makes the content again (the language changed);
  // `dismissed` runs when the user closes the sheet with Escape. The sheet's ground is that of
  // the page on show.
  SheetOverlay(QWidget* owner, const NavigationState& navigation, std::function<void()> refill,
               std::function<void()> dismissed);
  ~SheetOverlay() override;

  // Shows `content` in place of the last, and takes the keyboard for the sheet.
  void setContent(QWidget* content);
  // The sheet as drawn: its content in a scroll area on its ground.
  QWidget* sheet() const;
  // Sizes and places the sheet for its content and the room the window leaves.
  void fit();
  // Stays above the window's other views, which come and go beneath it.
  void keepOnTop();
  // Takes the sheet away; the keyboard goes back to where it was in the window before.
  void leave();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class Panel;
  friend class Panel;

  // A key for the sheet: Escape closes it, Return and Enter go to its content; every other key
  // stops here, so nothing under the scrim takes it.
  void sheetKey(QKeyEvent* event);
  // Moves the focus to the next or previous control of the sheet, round its end.
  void focusRound(bool next);
  void focusChanged(QWidget* now);
  void fitSoon();

  // Cut before the children go: their focus moves while this is no longer a whole sheet.
  QMetaObject::Connection focusWatch_;
  QPointer<QWidget> owner_;
  QPointer<QWidget> window_;  // the top-level window the keys come to
  Panel* panel_;
  QScrollArea* scroll_;
  std::function<void()> refill_;
  std::function<void()> dismissed_;
  QPointer<QWidget> focusBefore_;  // where the window's focus was as the sheet opened
  bool refillPending_ = false;
  bool fitPending_ = false;
  bool forwarding_ = false;
};

}  // namespace qel
