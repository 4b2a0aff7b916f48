#pragma once
// A sheet's window; its content is made again when the language changes. It is as tall as its
// content, up to the screen's available height; beyond that the content scrolls, so every part of
// a sheet can be reached on any screen. It sits centred on its owner's window, and stays so as
// its content settles or changes, until the user moves it.
#include <QDialog>

#include <functional>
#include <optional>

class QScrollArea;

namespace qel {

class SheetWindow : public QDialog {
  Q_OBJECT

 public:
  SheetWindow(QWidget* owner, std::function<void()> refill);

  // Shows `content` in place of the last.
  void setContent(QWidget* content);
  // As tall as the content wants at its width, but never taller than the screen leaves room for.
  void fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // With no control holding the focus (as a sheet opens) the window gets the keys: Return and
  // Enter go to the sheet, whose default action they are; Escape closes as ever.
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What a window manager's title bar and edges take from the screen's height.
  static constexpr int kFrameAllowance = 48;

  // Takes `size`, centred over the owner's window unless the user has moved it.
  void place(const QSize& size);

  std::function<void()> refill_;
  QScrollArea* scroll_;
  bool refillPending_ = false;
  bool fitPending_ = false;
  bool forwarding_ = false;
  std::optional<QPoint> placedAt_;  // where the window last put itself, without its frame
};

}  // namespace qel
