#include "Qel/Pages/Memory/BubbleFieldPainter.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Qel/Kit/Charts/ChartKit.hpp"
#include "Qel/Kit/OneTaskPaint.hpp"
#include "Qel/Kit/PageText.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Pages/Memory/BubbleGeometry.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

BubbleFieldPainter::BubbleFieldPainter()
    : nameFont_(Fonts::text(Type::footnote, QFont::DemiBold)),
      sizeFont_(Fonts::text(Type::caption)),
      initialFont_(Fonts::text(Type::caption, QFont::DemiBold)),
      nameHeight_(QFontMetricsF(nameFont_).height()) {}

namespace {

constexpr double kRingGap = 11;    // from the field's edge to the middle of the ring
constexpr double kRingWidth = 4;
constexpr double kFieldReach = 14;  // from the field's edge to the ring's outer edge and a little
constexpr double kSmallDisc = 16;   // device pixels of radius: some hundred spans and more go to Qt's pool

// The side, in device pixels, of a square image holding a circle of `radius` points.
int imageSide(double radius, double dpr) { return int(std::ceil(2 * radius * dpr)) + 4; }

// A square image of whole device pixels holding a circle of `radius` points at its centre, with
// the painter set to draw around that centre.
QImage centredImage(double radius, double dpr) {
  const int side = imageSide(radius, dpr);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

QPointF imageCentre(const QImage& image) { return QPointF(image.width(), image.height()) / (2 * image.devicePixelRatio()); }

// Where an image `side` device pixels square goes with its centre at `centre` (in device
// pixels): on whole device pixels, so Qt copies it without resampling.
QPoint devicePlace(QPointF centre, int side) {
  return {int(std::lround(centre.x() - side / 2.0)), int(std::lround(centre.y() - side / 2.0))};
}

}  // namespace

void BubbleFieldPainter::drawLabel(QImage& image, const Look& look) const {
  const double r = look.radius / look.dpr;
  const BubbleLabel label = bubbleLabel(r, QString::fromStdString(look.label));
  if (label.band == BubbleLabelBand::none) return;
  const QColor colour = look.kind == BubbleKind::user ? Palette::bubbleUserText() : Palette::withAlpha(Palette::white(), 0.85);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(imageCentre(image));
  p.setPen(colour);
  if (label.band == BubbleLabelBand::initial) {
    if (!label.name.isEmpty()) Chart::drawText(p, label.name, initialFont_, {0, label.nameY}, Qt::AlignCenter);
    return;
  }
  // A wide name on a bubble just large enough for two lines ends in "…" sooner, at the rim, rather
  // than spill past the bubble onto its neighbours.
  const double room = bubbleLineRoom(r, label.nameY, nameHeight_);
  const QString name = QFontMetricsF(nameFont_).elidedText(label.name, Qt::ElideRight, room);
  if (!name.isEmpty()) Chart::drawText(p, name, nameFont_, {0, label.nameY}, Qt::AlignCenter);
  p.setPen(Palette::withAlpha(colour, colour.alphaF() * 0.7));
  Chart::drawText(p, look.size, sizeFont_, {0, label.sizeY}, Qt::AlignCenter);
}

QImage BubbleFieldPainter::drawDisc(const Look& look) {
  const double r = look.radius / look.dpr;
  QImage image = centredImage(r, look.dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(imageCentre(image));
  QColor fill;
  switch (look.kind) {
    case BubbleKind::user: fill = Palette::withAlpha(Palette::mem(), 0.82); break;
    case BubbleKind::system: fill = Palette::bubbleSystem(); break;
    case BubbleKind::compressed: fill = Palette::bubbleCompressed(); break;
    case BubbleKind::wired: fill = Palette::bubbleWired(); break;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(QPointF(), r, r);
  if (look.kind == BubbleKind::compressed) {
    // Diagonals 6 apart rising to the right, each cut to the circle so the stroke stays inside.
    const QPen hatch(Palette::bubbleHatch(), 1.5, Qt::SolidLine, Qt::FlatCap);
    std::vector<QLineF> lines;
    bubbleHatch(r, hatch.widthF() / 2, lines);
    p.setPen(hatch);
    p.drawLines(lines.data(), int(lines.size()));
  }
  return image;
}

QImage BubbleFieldPainter::drawField(const Field& f) {
  const double R = f.radius;
  QImage image = centredImage(R + kFieldReach, f.dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = imageCentre(image);
  p.setPen(QPen(Palette::washIn(f.light, 0.1), 1));
  p.setBrush(Palette::washIn(f.light, 0.03));
  p.drawEllipse(c, R, R);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Palette::washIn(f.light, 0.06), kRingWidth));
  p.drawEllipse(c, R + kRingGap, R + kRingGap);
  return image;
}

void BubbleFieldPainter::drawRing(QPainter& p, const Scene& scene) {
  if (!(scene.ring.share > 0)) return;
  const Ring& ring = scene.ring;
  const QColor colour = ring.level == 2 ? Palette::strain() : ring.level == 1 ? Palette::warn() : Palette::calm();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, kRingWidth, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Chart::arc(placedCentre(scene), scene.field.radius + kRingGap, -Chart::kPi / 2,
                        -Chart::kPi / 2 + 2 * Chart::kPi * ring.share));
  p.restore();
}

QPointF BubbleFieldPainter::placedCentre(const Scene& scene) {
  const double dpr = scene.field.dpr, half = imageSide(scene.field.radius + kFieldReach, dpr) / 2.0;
  return (QPointF(scene.fieldAt) + QPointF(half, half)) / dpr;
}

BubbleFieldPainter::Scene BubbleFieldPainter::scene(const BubbleModel& model, QPointF c, double pressure, double dpr,
                                                    bool light) {
  Scene scene;
  const double R = model.radius();
  if (!(R > 0)) return scene;
  // The ring's end moves only by whole device pixels along it: pressure changes a little every
  // second, mostly by less. Its colour goes by the pressure itself.
  const double percent = std::isfinite(pressure) ? std::clamp(pressure, 0.0, 100.0) : 0;
  const double rim = 2 * Chart::kPi * (R + kRingGap) * dpr;
  scene.field = {R, dpr, light};
  scene.ring = {std::round(percent / 100 * rim) / rim, percent >= 85 ? 2 : percent >= 60 ? 1 : 0};
  for (const Bubble& b : model.bubbles()) {
    if (!(b.r > 0) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
    // Sizes in quarters of a device pixel: a bubble easing by less is not drawn anew.
    Look look{b.kind, std::round(b.r * dpr * 4) / 4, {}, {}, light, dpr};
    if (!(look.radius > 0)) continue;
    // Only the text the bubble shows at its size: a size that changes where it is not written
    // draws nothing anew.
    const double r = look.radius / dpr;
    if (r > kBubbleInitial) look.label = b.label;
    if (r > kBubbleTwoLines) look.size = QString::fromStdString(fmtBytes(b.bytes));
    const QPoint at = devicePlace(QPointF(c.x() + b.x, c.y() + b.y) * dpr, imageSide(look.radius / dpr, dpr));
    scene.bubbles.push_back({b.key, std::move(look), at});
  }
  scene.fieldAt = devicePlace(c * dpr, imageSide(R + kFieldReach, dpr));
  return scene;
}

namespace {

// A square `side` device pixels wide at `at`, in points, grown to whole points.
QRect pointRect(QPoint at, int side, double dpr) { return QRectF(QPointF(at) / dpr, QSizeF(side, side) / dpr).toAlignedRect(); }

}  // namespace

QRegion BubbleFieldPainter::changes(const BubbleModel& model, QPointF centre, double pressure, double dpr, bool light) {
  Scene now = scene(model, centre, pressure, dpr, light);
  QRegion stale;
  if (!(now.field == shown_.field) || now.fieldAt != shown_.fieldAt) {
    // The field lies under every bubble: all of it, where it was and where it is.
    for (const Scene* s : {&shown_, &now})
      if (s->field.radius > 0)
        stale += pointRect(s->fieldAt, imageSide(s->field.radius + kFieldReach, s->field.dpr), s->field.dpr);
  } else {
    if (!(now.ring == shown_.ring)) {
      // The stretch between the arc's old end and its new one; all of it when its colour changes.
      const bool recoloured = now.ring.level != shown_.ring.level;
      const QRectF change = ringChange(now.field.radius + kRingGap, kRingWidth, recoloured ? 0 : shown_.ring.share,
                                       recoloured ? std::max(now.ring.share, shown_.ring.share) : now.ring.share);
      stale += change.translated(placedCentre(now)).toAlignedRect();
    }
    const auto place = [](const Placed& b) {
      return pointRect(b.at, imageSide(b.look.radius / b.look.dpr, b.look.dpr), b.look.dpr);
    };
    for (const Placed& b : shown_.bubbles) {
      auto same = std::find_if(now.bubbles.begin(), now.bubbles.end(), [&](const Placed& n) { return n.key == b.key; });
      if (same == now.bubbles.end() || !(*same == b)) stale += place(b);
    }
    for (const Placed& b : now.bubbles) {
      auto same = std::find_if(shown_.bubbles.begin(), shown_.bubbles.end(), [&](const Placed& n) { return n.key == b.key; });
      if (same == shown_.bubbles.end() || !(*same == b)) stale += place(b);
    }
  }
  shown_ = std::move(now);
  return stale;
}

void BubbleFieldPainter::paint(QPainter& p, const BubbleModel& model, QPointF c, double pressure, const QRegion& where) {
  const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  shown_ = scene(model, c, pressure, dpr, Palette::light());
  if (!(shown_.field.radius > 0)) return;
  const bool fieldStale = !(shown_.field == fieldLook_) || field_.isNull();
  fieldLook_ = shown_.field;

  for (auto& [key, sprite] : sprites_) sprite.seen = false;
  std::vector<std::pair<const Sprite*, QPoint>> placed;
  std::vector<Sprite*> stale;  // the map's elements stay where they are as it grows
  for (const Placed& b : shown_.bubbles) {
    Sprite& sprite = sprites_[b.key];
    sprite.seen = true;
    if (!(sprite.look == b.look) || sprite.image.isNull()) {
      sprite.look = b.look;
      stale.push_back(&sprite);
    }
    placed.emplace_back(&sprite, b.at);
  }
  if (fieldStale || !stale.empty()) {
    // A small disc is filled in few spans, which Qt fills where it is; only a large shape is worth
    // the hand-off to the pool and the wait for it, which a bubble growing frame by frame would
    // pay at every frame.
    const auto large = std::stable_partition(stale.begin(), stale.end(), [](const Sprite* s) {
      return s->look.radius <= kSmallDisc;
    });
    for (auto it = stale.begin(); it != large; ++it) (*it)->image = drawDisc((*it)->look);
    if (fieldStale || large != stale.end()) {
      paintInOneTask([&] {
        if (fieldStale) field_ = drawField(fieldLook_);
        for (auto it = large; it != stale.end(); ++it) (*it)->image = drawDisc((*it)->look);
      });
    }
    // Text stays on this thread: it costs no fill hand-off, and each pool thread would keep
    // glyph caches of its own.
    for (Sprite* sprite : stale) drawLabel(sprite->image, sprite->look);
  }
  // Rectangle by rectangle, each picture only where it lies: under a clip of several rectangles
  // each picture would be blended span by span in Qt's pool, and a step's changes are many small
  // ones.
  const auto place = [&](QPoint at, const QImage& image) { return QRectF(QPointF(at) / dpr, QSizeF(image.size()) / dpr); };
  const QPointF centre = placedCentre(shown_);
  const double ringRadius = shown_.field.radius + kRingGap, ringReach = kRingWidth / 2 + 1;
  const auto meetsRing = [&](const QRect& r) {
    // The nearest and the farthest point of `r` from the centre lie either side of the band's edges.
    const double nx = std::clamp(centre.x(), double(r.left()), r.right() + 1.0) - centre.x();
    const double ny = std::clamp(centre.y(), double(r.top()), r.bottom() + 1.0) - centre.y();
    const double fx = std::max(std::abs(r.left() - centre.x()), std::abs(r.right() + 1 - centre.x()));
    const double fy = std::max(std::abs(r.top() - centre.y()), std::abs(r.bottom() + 1 - centre.y()));
    return std::hypot(nx, ny) <= ringRadius + ringReach && std::hypot(fx, fy) >= ringRadius - ringReach;
  };
  const auto draw = [&](const QRect* within) {
    const auto put = [&](QPoint at, const QImage& image) {
      if (const QRectF r = place(at, image); !within || r.intersects(*within)) p.drawImage(r.topLeft(), image);
    };
    put(shown_.fieldAt, field_);
    if (!within || meetsRing(*within)) drawRing(p, shown_);
    for (const auto& [sprite, at] : placed) put(at, sprite->image);
  };
  if (where.isEmpty())
    draw(nullptr);
  else
    paintRectByRect(p, where, [&](const QRect& r) { draw(&r); });
  std::erase_if(sprites_, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace qel
