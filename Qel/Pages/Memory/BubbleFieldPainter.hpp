#pragma once
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRegion>

#include <string>
#include <unordered_map>
#include <vector>

#include "Qel/Pages/Memory/BubbleModel.hpp"

class QPainter;

namespace qel {

// Draws the field of a model, frame after frame. Each bubble (its disc, hatching and label) and
// the field behind them are drawn once into an image and only placed on later frames, again only
// when their look changes: drawn anew, the large antialiased discs cost several milliseconds a
// frame, much of it handing spans to Qt's fill threads. The pressure ring's arc, which moves with
// every sample, is drawn where it is repainted: only the stretch its end moved, as a rule.
class BubbleFieldPainter {
 public:
  BubbleFieldPainter();

  // Draws the field of `model` around `centre` with the pressure ring for `pressure` percent,
  // within `where` (in the painter's points; everywhere when empty), one rectangle at a time.
  void paint(QPainter& painter, const BubbleModel& model, QPointF centre, double pressure, const QRegion& where = {});
  // What to paint again, in points, for the view to show `model` rather than what it showed
  // last: the old and new places of each bubble that moved by a whole device pixel or looks
  // otherwise, the whole field when the field itself changed; nothing for a step that changes
  // no pixel. From then on the view is taken to show `model`.
  QRegion changes(const BubbleModel& model, QPointF centre, double pressure, double dpr, bool light);

 private:
  struct Look {
    BubbleKind kind = BubbleKind::user;
    double radius = 0;  // in device pixels, in quarters
    std::string label;  // where the bubble is large enough to write it
    QString size;       // the bytes as written, where the bubble is large enough
    bool light = false;
    double dpr = 0;
    bool operator==(const Look&) const = default;
  };
  struct Sprite {
    Look look;
    QImage image;  // centred on the bubble, at the device's pixel ratio
    bool seen = false;
  };
  struct Field {  // the disc, its rim and the ring's track
    double radius = 0, dpr = 0;
    bool light = false;
    bool operator==(const Field&) const = default;
  };
  struct Ring {
    double share = 0;  // of the turn, on whole device pixels of its length
    int level = 0;     // of its colour: calm, warn, strain
    bool operator==(const Ring&) const = default;
  };
  struct Placed {
    std::string key;
    Look look;
    QPoint at;  // the image's top left, in device pixels
    bool operator==(const Placed&) const = default;
  };
  // What a frame shows, in whole device pixels and looks: two equal scenes draw the same pixels.
  struct Scene {
    Field field;
    Ring ring;
    QPoint fieldAt;
    std::vector<Placed> bubbles;
    bool operator==(const Scene&) const = default;
  };
  static Scene scene(const BubbleModel& model, QPointF centre, double pressure, double dpr, bool light);
  // The field's centre as placed, in points: on whole device pixels with its picture.
  static QPointF placedCentre(const Scene& scene);

  // The shapes, drawn in one pool task (they read nothing but their look), then the label.
  static QImage drawDisc(const Look& look);
  static QImage drawField(const Field& field);
  void drawLabel(QImage& image, const Look& look) const;
  static void drawRing(QPainter& painter, const Scene& scene);

  QFont nameFont_, sizeFont_, initialFont_;
  double nameHeight_ = 0;
  std::unordered_map<std::string, Sprite> sprites_;  // by bubble key
  Field fieldLook_;
  QImage field_;
  Scene shown_;
};

}  // namespace qel
