#include "Qel/App/MainWindow.hpp"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "Qel/Kit/Style/Layouts.hpp"
#include "Qel/Window/RootView.hpp"

namespace qel {

MainWindow::MainWindow(const ViewContext& context, const ViewRegistry& registry, QWidget* parent)
    : QWidget(parent), context_(context), registry_(registry) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Qel"));
  setMinimumSize(kMinimumSize);
  resize(kDefaultSize);
  Layouts::flush(new QVBoxLayout(this));
}

MainWindow::Fit MainWindow::fitTo(QSize available, QSize frame) {
  // Below half the least size nothing would read: a screen that small (or a bad reading of
  // one) gets that and the window manager's own placing.
  const QSize floor = kMinimumSize / 2;
  const QSize room = (available - frame.expandedTo({0, 0})).expandedTo(floor);
  const QSize minimum = kMinimumSize.boundedTo(room);
  return {kDefaultSize.boundedTo(room).expandedTo(minimum), minimum};
}

void MainWindow::fitToScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const Fit fit = fitTo(screen->availableSize());
  setMinimumSize(fit.minimum);
  resize(fit.size);
  fitOnceFramed_ = true;
}

// The frame is known once the window manager has put the window in it: the window then shrinks
// (never below what fits) and moves so that its frame lies within the screen's free area.
void MainWindow::fitFramed() {
  if (!fitOnceFramed_ || !isVisible()) return;
  const QRect outer = frameGeometry(), inner = geometry();
  const QScreen* screen = this->screen();
  if (outer == inner || !screen) return;  // not framed yet
  fitOnceFramed_ = false;
  const QRect work = screen->availableGeometry();
  const QSize frame = outer.size() - inner.size();
  const Fit fit = fitTo(work.size(), frame);
  if (minimumSize() != fit.minimum) setMinimumSize(fit.minimum);
  const QSize size = inner.size().boundedTo(fit.size.expandedTo(fit.minimum));
  if (size != inner.size()) resize(size);
  const QRect framed(outer.topLeft(), size + frame);
  QPoint at = framed.topLeft();
  if (framed.right() > work.right()) at.rx() -= framed.right() - work.right();
  if (framed.bottom() > work.bottom()) at.ry() -= framed.bottom() - work.bottom();
  at = {std::max(at.x(), work.left()), std::max(at.y(), work.top())};
  if (at != outer.topLeft()) move(at);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  fitFramed();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitFramed();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!root_) {
    root_ = new RootView(context_, registry_, this);
    layout()->addWidget(root_);
    root_->show();
  }
  // Not when the window manager merely maps it again (a restore, a desktop switch).
  if (!event->spontaneous()) emit appeared();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Hidden, not ended: the content goes, the window and the program stay.
  event->accept();
  if (RootView* root = root_) {
    root_ = nullptr;
    layout()->removeWidget(root);
    root->hide();
    root->deleteLater();  // the close may come from inside it
  }
}

}  // namespace qel
