#pragma once
// The one main window ("main"). Closing it hides it and lets its content go, so nothing of the
// root view runs while it is away; showing it again builds a fresh root view. The program keeps
// running in the tray while it is closed.
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Window/ViewRegistry.hpp"

namespace qel {

class RootView;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kDefaultSize{1180, 780};
  static constexpr QSize kMinimumSize{Window::leastWidth, Window::leastHeight};
  // Room the window manager's title bar and borders take, before it has said how much.
  static constexpr QSize kFrameAllowance{20, 40};

  struct Fit {
    QSize size;     // the first size
    QSize minimum;  // the least size the user may make it
    bool operator==(const Fit&) const = default;
  };
  // The window on a screen whose free area (without panels) is `available`, with a frame of
  // `frame` around it: the usual size where it fits, else as much as fits. A screen too short or
  // narrow for the least size with its frame lowers the least size to what fits: a window whose
  // foot or side lies off the screen can't be used; the views scroll as they do at the least
  // size.
  static Fit fitTo(QSize available, QSize frame = kFrameAllowance);

  // Sizes the window for its screen before it first shows, and again once the window manager has
  // framed it, if the frame turns out larger than allowed for.
  void fitToScreen();

  MainWindow(const ViewContext& context, const ViewRegistry& registry, QWidget* parent = nullptr);

 signals:
  // The content came on screen.
  void appeared();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFramed();

  bool fitOnceFramed_ = false;  // fitToScreen waits for the window manager's frame
  ViewContext context_;
  const ViewRegistry& registry_;
  QPointer<RootView> root_;
};

}  // namespace qel
