#include "Qel/Window/SheetWindow.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "Qel/Kit/Style/Layouts.hpp"

namespace qel {

namespace {

// Where a window of `size` (its frame `frame` larger on each side) goes over `owner`'s frame:
// centred on it, and moved just enough to lie within `screen` where it fits.
QPoint centredOver(const QRect& owner, const QSize& size, const QMargins& frame, const QRect& screen) {
  const QSize outer = size.grownBy(frame);
  QPoint at(owner.center().x() + 1 - outer.width() / 2, owner.center().y() + 1 - outer.height() / 2);
  if (screen.isEmpty()) return at;
  // Kept on the screen, its title bar above all, where the owner hangs over an edge.
  at.setX(std::max(std::min(at.x(), screen.right() + 1 - outer.width()), screen.left()));
  at.setY(std::max(std::min(at.y(), screen.bottom() + 1 - outer.height()), screen.top()));
  return at;
}

}  // namespace

SheetWindow::SheetWindow(QWidget* owner, std::function<void()> refill)
    : QDialog(owner), refill_(std::move(refill)), scroll_(new QScrollArea(this)) {
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("Qel"));
  auto* layout = Layouts::flush(new QVBoxLayout(this));
  scroll_->setObjectName(QStringLiteral("sheetScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  layout->addWidget(scroll_);
}

void SheetWindow::setContent(QWidget* content) {
  if (QWidget* old = scroll_->takeWidget()) {
    old->removeEventFilter(this);
    old->deleteLater();
  }
  if (!content) return;
  scroll_->setWidget(content);
  content->setAutoFillBackground(false);  // after setWidget, which turns it on: the sheet paints its own ground
  content->installEventFilter(this);
  fit();
}

void SheetWindow::fit() {
  QWidget* content = scroll_->widget();
  if (!content) return;
  // A sheet of a fixed width gets exactly that width, whatever a long line would like: a wider
  // window would show its own grey beside the sheet.
  const int width = std::clamp(content->sizeHint().width(), content->minimumWidth(), content->maximumWidth());
  // Its height at that width: the preferred height of wrapped text is measured at a narrower
  // width and would leave blank space at the foot of the sheet.
  const int natural = content->hasHeightForWidth() ? std::max(content->heightForWidth(width), content->minimumSizeHint().height())
                                                   : content->sizeHint().height();
  const int wanted = std::max(natural, content->minimumHeight());
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().height() - kFrameAllowance : wanted;
  place(QSize(width, std::clamp(wanted, 1, std::max(room, 120))));
}

void SheetWindow::place(const QSize& size) {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // Moved by the user: it stays where they put it.
  if (!owner || (placedAt_ && isVisible() && geometry().topLeft() != *placedAt_)) {
    resize(size);
    return;
  }
  // Until the window manager has framed it, the sheet takes the frame its owner has.
  const bool framed = isVisible() && frameGeometry() != geometry();
  const QRect frameRect = framed ? frameGeometry() : owner->frameGeometry();
  const QRect inner = framed ? geometry() : owner->geometry();
  const QMargins frame(inner.left() - frameRect.left(), inner.top() - frameRect.top(),
                       frameRect.right() - inner.right(), frameRect.bottom() - inner.bottom());
  const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  const QPoint at = centredOver(owner->frameGeometry(), size, frame, screen ? screen->availableGeometry() : QRect());
  // The window's own place, not its frame's: a window manager that has yet to frame it keeps
  // that where it was asked, and frames it around it.
  placedAt_ = at + QPoint(frame.left(), frame.top());
  setGeometry(QRect(*placedAt_, size));
}

bool SheetWindow::eventFilter(QObject* watched, QEvent* event) {
  // Its content changed what it holds (another tab, a process that ended): the window follows.
  if (watched == scroll_->widget() && event->type() == QEvent::LayoutRequest && !fitPending_) {
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          fitPending_ = false;
          fit();
        },
        Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void SheetWindow::keyPressEvent(QKeyEvent* event) {
  QWidget* content = scroll_->widget();
  // A key the sheet ignores climbs back to this window: it is not handed down twice.
  if (content && !forwarding_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
    forwarding_ = true;
    QCoreApplication::sendEvent(content, &copy);
    forwarding_ = false;
    if (copy.isAccepted()) return;
  }
  QDialog::keyPressEvent(event);
}

void SheetWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A sheet with a part that gives way is held to the window, so that part scrolls and not the
  // whole sheet, footer and all; one that can't give way scrolls as a whole.
  if (QWidget* content = scroll_->widget())
    content->setMaximumHeight(std::max(height(), content->minimumSizeHint().height()));
}

void SheetWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Later: the event still goes on to the children this would replace.
  if (event->type() == QEvent::LanguageChange && !refillPending_) {
    refillPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          refillPending_ = false;
          refill_();
        },
        Qt::QueuedConnection);
  }
}

}  // namespace qel
