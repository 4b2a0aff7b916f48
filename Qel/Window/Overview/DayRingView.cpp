#include "Qel/Window/Overview/DayRingView.hpp"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Qel/Kit/Follow.hpp"
#include "Qel/Kit/QtString.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Window/Overview/DayRingGeometry.hpp"
#include "Qel/Window/Overview/DayRingPainter.hpp"

namespace qel {

namespace {

// The CPU figure of the centre: halves round away from zero.
QString percentFigure(double fraction) {
  const double v = std::isfinite(fraction) ? std::clamp(fraction * 100, -1e9, 1e9) : 0;
  return QString::number(std::llround(v));
}

// A line of the centre's words at its full size; the centre scales every line alike.
struct CentreLine {
  QString text;
  double size;
  QFont::Weight weight;
  QColor color;
  QString suffix = {};  // the small "%" after the figure
  double suffixSize = 0;
  QString widest = {};  // what the line can grow to as the numbers change: the size rests on it
};

// The moment's label, then its CPU figure (a dash without one) and what goes with it.
std::vector<CentreLine> centreLines(const Moment& moment, bool asleep, double side, const QColor& grey,
                                    const QColor& ink) {
  std::vector<CentreLine> lines;
  lines.push_back({qs(moment.label), Type::footnote, QFont::Normal, grey});
  if (!moment.cpu) {
    lines.push_back({QStringLiteral("—"), Type::ringDash, QFont::Light, ink});
    lines.push_back({qs(asleep ? L("Asleep") : L("No history for this time")), Type::ringNote, QFont::Normal, grey});
  } else {
    lines.push_back({percentFigure(*moment.cpu), std::min(side * 0.15, 58.0), QFont::Light, ink, QStringLiteral("%"),
                     Type::title1, QStringLiteral("100")});
    lines.push_back({qs(L("CPU, memory %@", {fmtPercent(moment.mem.value_or(0))})), Type::ringNote, QFont::Normal, grey, {}, 0,
                     qs(L("CPU, memory %@", {fmtPercent(1.0)}))});
  }
  return lines;
}

}  // namespace

DayRingView::DayRingView(const LiveState& live, const ShownDayState& shownDay, const InsightState& insights,
                         const SleepState& sleep, const StretchState& stretches, DayBrowsing& dayBrowsing,
                         QWidget* parent)
    : QWidget(parent),
      live_(live),
      day_(shownDay),
      insights_(insights),
      sleep_(sleep),
      stretches_(stretches),
      browsing_(dayBrowsing) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMinimumSize(200 + 2 * kBleed, 200);
  setAccessibleName(qs(L("Ring")));
  Palette::followAppearance(this);
  follow(shownDay.changed() | insights.changed() | live.changed() | sleep.changed() | stretches.changed(), this,
         [this] { storeChanged(); });
  picture_ = dayRingPicture(live_, day_, insights_, sleep_, stretches_);
  moment_ = day_.moment();
  selectedSleep_ = sleep_.selectedSleep().has_value();
  setAccessibleDescription(qs(moment_.label));
}

QRectF DayRingView::ringFrame() const {
  const double side = std::max(0, std::min(width() - 2 * kBleed, height()));
  return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QRectF DayRingView::canvasRect() const { return ringFrame().adjusted(-kBleed, 0, kBleed, 0); }

QRectF DayRingView::centreRect() const {
  const QRectF f = ringFrame();
  const double r = std::max(0.0, dayRingGeometry(f.size(), 1).inner);  // the centre's words stay inside
  return QRectF(f.center() - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
}

QRect DayRingView::slotRect(int slot) const {
  const QRectF canvas = canvasRect();
  const DayRingGeometry g = dayRingGeometry(QSizeF(canvas.size().toSize()), picture_.count());
  const QRectF wedges = g.wedge(slot, g.trackInner(1), g.trackOuter(0)).boundingRect();
  return wedges.translated(canvas.topLeft()).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void DayRingView::storeChanged() {
  DayRingPicture picture = dayRingPicture(live_, day_, insights_, sleep_, stretches_);
  Moment moment = day_.moment();
  const bool asleep = sleep_.selectedSleep().has_value();
  if (!drawsAlike(picture, picture_)) {
    // A new sample of the present slot changes its wedges alone.
    const auto slot = onlyMovingSlotChanged(picture_, picture);
    picture_ = std::move(picture);
    if (slot)
      update(slotRect(*slot));
    else
      update();
  }
  if (moment != moment_ || asleep != selectedSleep_) {
    moment_ = std::move(moment);
    selectedSleep_ = asleep;
    setAccessibleDescription(qs(moment_.label));
    update(centreRect().toAlignedRect());
  }
}

void DayRingView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setAccessibleName(qs(L("Ring")));
    drawnSize_ = {};  // the labels are words
    storeChanged();
    update();
  }
  QWidget::changeEvent(event);
}

void DayRingView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRectF canvas = canvasRect();
  const double ratio = devicePixelRatioF();
  const bool light = Palette::light();
  const QSize size = canvas.size().toSize();
  const bool sameGround = !drawing_.isNull() && size == drawnSize_ && ratio == drawnRatio_ && light == drawnLight_;
  if (!sameGround || picture_ != drawnPicture_) {
    // A new sample of the present slot draws that slot's part of the drawing again, nothing else.
    const auto slot = sameGround ? onlyMovingSlotChanged(drawnPicture_, picture_) : std::nullopt;
    const QRect part = slot ? slotRect(*slot).translated(-canvas.topLeft().toPoint()).adjusted(-1, -1, 1, 1)
                            : QRect(QPoint(), size);
    if (drawing_.size() != size * ratio || drawing_.devicePixelRatio() != ratio) {
      drawing_ = QPixmap(size * ratio);
      drawing_.setDevicePixelRatio(ratio);
      drawing_.fill(Qt::transparent);  // a pixmap takes an alpha channel only from a transparent fill
    }
    QPainter d(&drawing_);
    d.setClipRect(part);
    d.setCompositionMode(QPainter::CompositionMode_Source);
    d.fillRect(part, Qt::transparent);
    d.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintDayRing(d, dayRingGeometry(QSizeF(size), picture_.count()), picture_, light, &tracks_);
    drawnSize_ = size;
    drawnRatio_ = ratio;
    drawnLight_ = light;
    drawnPicture_ = picture_;
    ++drawings_;
  }
  if (!size.isEmpty()) p.drawPixmap(canvas.topLeft(), drawing_);
  if (event->region().intersects(centreRect().toAlignedRect())) paintCentre(p, ringFrame());
}

void DayRingView::paintCentre(QPainter& p, const QRectF& frame) {
  const DayRingGeometry g = dayRingGeometry(frame.size(), 1);
  if (g.empty()) return;
  const QColor grey = Palette::secondaryText().resolve();
  const QColor ink = Palette::primaryText().resolve();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const std::vector<CentreLine> lines = centreLines(moment_, selectedSleep_, frame.width(), grey, ink);
  // The width of `text` set as `line` at `scale`, its suffix included.
  const auto lineWidth = [this](const CentreLine& line, double scale, const QString& text) {
    const double textW = face(line.size * scale, line.weight).of(text);
    return line.suffix.isEmpty() ? textW : textW + 2 + face(line.suffixSize * scale, QFont::Normal).of(line.suffix);
  };
  // The words shrink together until they clear the memory track (the marks may lie over them).
  std::vector<QSizeF> boxes;
  for (const auto& l : lines)
    boxes.emplace_back(std::max(lineWidth(l, 1, l.text), lineWidth(l, 1, l.widest)),
                       face(l.size, l.weight).metrics().height());
  const double scale = centreTextScale(boxes, 2, g.inner - 4);
  if (!(scale > 0)) return;

  double total = 2 * scale * double(lines.size() - 1);
  for (const auto& b : boxes) total += b.height() * scale;
  double y = frame.center().y() - total / 2;
  for (const auto& l : lines) {
    TextWidths& text = face(l.size * scale, l.weight);
    const QFontMetricsF& fm = text.metrics();
    const double textW = text.of(l.text);
    const double x = frame.center().x() - lineWidth(l, scale, l.text) / 2;
    p.setFont(text.font());
    p.setPen(l.color);
    p.drawText(QPointF(x, y + fm.ascent()), l.text);
    if (!l.suffix.isEmpty()) {  // on the figure's baseline
      p.setFont(face(l.suffixSize * scale, QFont::Normal).font());
      p.setPen(grey);
      p.drawText(QPointF(x + textW + 2, y + fm.ascent()), l.suffix);
    }
    y += fm.height() + 2 * scale;
  }
}

TextWidths& DayRingView::face(double size, QFont::Weight weight) {
  const std::pair<int, int> key(Fonts::pixels(size), int(weight));
  auto it = faces_.find(key);
  if (it == faces_.end()) {
    if (faces_.size() >= kFacesKept) faces_.clear();  // the ring was resized often
    it = faces_.emplace(key, TextWidths(Fonts::text(size, weight))).first;
  }
  return it->second;
}

void DayRingView::selectAt(QPointF pos, bool press) {
  const QRectF frame = ringFrame();
  const QPointF local = pos - frame.topLeft();
  const double c = frame.width() / 2;
  // Only the disc takes clicks; a drag begun on it follows the pointer anywhere.
  if (press && std::hypot(local.x() - c, local.y() - c) > c) return;
  const auto slot = slotAtPoint(local, frame.width(), picture_.count());
  if (!slot) return;
  dragging_ = true;
  // The present slot stands for "now", so a click there returns to the present, unless it is
  // on an event's dot there: that selects the slot, so its event can be read.
  if (press && picture_.mode == RingMode::day && !day_.viewDay() && *slot == day_.maxSlot()) {
    const auto g = dayRingGeometry(frame.size(), picture_.count());
    for (const auto& e : picture_.events)
      if (e.slot == *slot && std::hypot(local.x() - g.at(g.angle(e.slot), g.outer + 6).x(),
                                        local.y() - g.at(g.angle(e.slot), g.outer + 6).y()) <= 8) {
        browsing_.setSelectedSlot(*slot);
        return;
      }
  }
  browsing_.select(*slot);
}

void DayRingView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  selectAt(event->position(), true);
}

void DayRingView::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) selectAt(event->position(), false);
}

void DayRingView::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QWidget::mouseReleaseEvent(event);
}

}  // namespace qel
