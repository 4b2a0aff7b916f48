#include "Qel/Window/SheetOverlay.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

#include "Qel/Kit/Follow.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/Spacing.hpp"

namespace qel {

namespace {

// The soft shadow round the sheet: this many rings, each a little wider and fainter.
constexpr int kShadowRings = 12;
constexpr double kShadowStep = 0.018;

// Only X11 tells a program where its window lies on the screen; elsewhere (Wayland, offscreen)
// the window's place is not known, and the window is all the room there is.
bool placeOnScreenKnown() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool plainKey(const QKeyEvent* event) {
  return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
}

}  // namespace

QRect sheetRoom(const QRect& window, const std::optional<QRect>& workArea) {
  QRect room = window;
  if (workArea) {
    const QRect inside = window.intersected(*workArea);
    if (!inside.isEmpty()) room = inside;
  }
  return room.marginsRemoved(QMargins(Space::sheet, Space::sheet, Space::sheet, Space::sheet));
}

QRect sheetPlace(const QRect& room, const QSize& size) {
  const int height = std::max(1, std::min(size.height(), room.height()));
  const int left = room.left() + std::max(0, (room.width() - size.width()) / 2);
  const int top = room.top() + std::max(0, (room.height() - height) / 2);
  return {left, top, size.width(), height};
}

// The sheet itself: its ground, its scroll area, and the keys that reach it.
class SheetOverlay::Panel : public QWidget {
 public:
  Panel(SheetOverlay* overlay, const NavigationState& navigation)
      : QWidget(overlay), overlay_(overlay), navigation_(navigation) {
    // Every pixel is the sheet's: nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    follow(navigation_.changed(), this, [this] { update(); });
    Palette::followAppearance(this);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override { overlay_->sheetKey(event); }
  void keyReleaseEvent(QKeyEvent* event) override { event->setAccepted(!overlay_->forwarding_); }
  bool focusNextPrevChild(bool next) override {
    overlay_->focusRound(next);
    return true;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), background(navigation_.page()).resolve());
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    overlay_->scroll_->setGeometry(rect());
  }

 private:
  SheetOverlay* overlay_;
  const NavigationState& navigation_;
};

SheetOverlay::SheetOverlay(QWidget* owner, const NavigationState& navigation, std::function<void()> refill,
                           std::function<void()> dismissed)
    : QWidget(owner),
      owner_(owner),
      window_(owner->window()),
      panel_(new Panel(this, navigation)),
      scroll_(new QScrollArea(panel_)),
      refill_(std::move(refill)),
      dismissed_(std::move(dismissed)) {
  panel_->setObjectName(QStringLiteral("sheet"));
  scroll_->setObjectName(QStringLiteral("sheetScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  setGeometry(owner->rect());
  owner->installEventFilter(this);
  if (window_ && window_ != owner) window_->installEventFilter(this);
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
  if (QScreen* screen = owner->screen())
    connect(screen, &QScreen::availableGeometryChanged, this, &SheetOverlay::fitSoon);
  Palette::followAppearance(this);
  keepOnTop();
  show();
  // The keyboard leaves whatever it was on under the scrim.
  focusBefore_ = window_ ? window_->focusWidget() : nullptr;
  panel_->setFocus(Qt::OtherFocusReason);
}

SheetOverlay::~SheetOverlay() { disconnect(focusWatch_); }

QWidget* SheetOverlay::sheet() const { return panel_; }

void SheetOverlay::leave() {
  // The keyboard goes back where it was before the sheet, whether it was in the sheet (hidden
  // with it, Qt would hand it on to any control of the window) or nowhere.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == panel_ || panel_->isAncestorOf(focus)) {
    if (focusBefore_ && focusBefore_->isVisible() && !isAncestorOf(focusBefore_))
      focusBefore_->setFocus(Qt::OtherFocusReason);
    else if (focus)
      focus->clearFocus();
  }
  hide();
}

void SheetOverlay::setContent(QWidget* content) {
  if (QWidget* old = scroll_->takeWidget()) {
    old->removeEventFilter(this);
    old->deleteLater();
  }
  if (!content) return;
  scroll_->setWidget(content);
  content->setAutoFillBackground(false);  // after setWidget, which turns it on: the sheet paints its own ground
  content->installEventFilter(this);
  fit();
  if (!QApplication::focusWidget() || !isAncestorOf(QApplication::focusWidget())) panel_->setFocus(Qt::OtherFocusReason);
}

void SheetOverlay::fit() {
  QWidget* content = scroll_->widget();
  if (!content || !owner_) return;
  // A sheet of a fixed width gets exactly that width, whatever a long line would like.
  const int width = std::clamp(content->sizeHint().width(), content->minimumWidth(), content->maximumWidth());
  // Its height at that width: the preferred height of wrapped text is measured at a narrower
  // width and would leave blank space at the foot of the sheet.
  const int natural = content->hasHeightForWidth() ? std::max(content->heightForWidth(width), content->minimumSizeHint().height())
                                                   : content->sizeHint().height();
  const int wanted = std::max(natural, content->minimumHeight());
  std::optional<QRect> workArea;
  if (const QScreen* screen = owner_->screen(); screen && placeOnScreenKnown()) {
    const QRect work = screen->availableGeometry();
    workArea = QRect(mapFromGlobal(work.topLeft()), work.size());
  }
  const QRect place = sheetPlace(sheetRoom(rect(), workArea), QSize(width, wanted));
  // A sheet with a part that gives way is held to its room, so that part scrolls and not the
  // whole sheet, footer and all; one that can't give way scrolls as a whole.
  content->setMaximumHeight(std::max(place.height(), content->minimumSizeHint().height()));
  if (panel_->geometry() != place) panel_->setGeometry(place);
  update();
}

void SheetOverlay::fitSoon() {
  if (fitPending_) return;
  fitPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        fitPending_ = false;
        fit();
      },
      Qt::QueuedConnection);
}

void SheetOverlay::sheetKey(QKeyEvent* event) {
  // A key the content let climb back up: it is not handed down twice.
  if (forwarding_) return event->ignore();
  if (plainKey(event) && event->key() == Qt::Key_Escape) {
    event->accept();
    if (dismissed_) dismissed_();
    return;
  }
  QWidget* content = scroll_->widget();
  if (content && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
    forwarding_ = true;
    QCoreApplication::sendEvent(content, &copy);
    forwarding_ = false;
  }
  event->accept();
}

void SheetOverlay::focusRound(bool next) {
  QWidget* from = QApplication::focusWidget();
  if (!from || !panel_->isAncestorOf(from)) from = panel_;
  // The window's focus chain runs through every control it has: of those, the sheet's.
  for (QWidget* w = from;;) {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == from) return;
    if (panel_->isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
        (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

void SheetOverlay::focusChanged(QWidget* now) {
  // Something under the scrim took the focus (the program gave it, or the window's first
  // activation did): the sheet takes it back.
  if (now && isVisible() && now->window() == window_ && now != panel_ && !panel_->isAncestorOf(now))
    panel_->setFocus(Qt::OtherFocusReason);
}

void SheetOverlay::keepOnTop() {
  if (!owner_) return;
  const QObjectList& siblings = owner_->children();
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
    if ((*it)->isWidgetType()) {
      if (*it != this) raise();
      return;
    }
}

bool SheetOverlay::event(QEvent* event) {
  switch (event->type()) {
    // Clicks, turns of the wheel and menus beside the sheet go nowhere: nothing under the scrim
    // takes them.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Keys reach the scrim only as they climb back from the content, which let them go.
      if (forwarding_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        event->ignore();
        return false;
      }
      event->accept();
      return true;
    default: return QWidget::event(event);
  }
}

bool SheetOverlay::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == owner_) {
    if (type == QEvent::Resize) setGeometry(owner_->rect());
    // A view made after the sheet would lie over it.
    else if ((type == QEvent::ChildAdded || type == QEvent::ChildPolished) && isVisible()) keepOnTop();
  }
  if (watched == window_ && isVisible()) {
    // With no control of the sheet holding the focus (as it opens), the window gets the keys:
    // they are the sheet's.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && !forwarding_) {
      auto* key = static_cast<QKeyEvent*>(event);
      QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
      QCoreApplication::sendEvent(panel_, &copy);
      return true;
    }
    if (type == QEvent::Move) fitSoon();  // another part of it may lie inside the work area now
  }
  // The content changed what it holds (another tab, a process that ended): the sheet follows.
  if (watched == scroll_->widget() && type == QEvent::LayoutRequest) fitSoon();
  return QWidget::eventFilter(watched, event);
}

void SheetOverlay::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(rect(), Palette::scrim());
  // A soft shadow lifts the sheet off the dimmed window.
  const QRectF sheet = QRectF(panel_->geometry()).translated(0, Space::xxs);
  if (!event->region().intersects(sheet.adjusted(-kShadowRings, -kShadowRings, kShadowRings, kShadowRings).toAlignedRect()))
    return;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int ring = kShadowRings; ring > 0; --ring) {
    p.setBrush(Palette::shadow(kShadowStep));
    p.drawRoundedRect(sheet.adjusted(-ring, -ring, ring, ring), ring, ring);
  }
}

void SheetOverlay::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit();
}

void SheetOverlay::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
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
