#pragma once
// What scrolls in an area fading into the ground at an edge past which more of it lies: the start
// of what follows shows through, fainter towards the edge, so the area never ends as if it held
// nothing more, nor on a row cut sharp across. The band paints the ground itself over what
// scrolls, so it matches the ground (its gradient and glow) wherever it lies, and it takes no
// clicks. It shows only while more lies past its edge: where all fits, nothing is drawn.
#include <QImage>
#include <QRect>
#include <QWidget>

class QAbstractScrollArea;

namespace qel {

// A widget painting the ground the bands inside it fade into; everything between it and a band
// is clear.
class FadeGround {
 public:
  // The ground under `area` (in the ground's own points) at the screen's scale; null while there
  // is none yet.
  virtual QImage groundUnder(const QRect& area) = 0;
  // Changes whenever the ground does, anywhere.
  virtual qint64 groundKey() const = 0;

 protected:
  ~FadeGround() = default;
};

class EdgeFade : public QWidget {
  Q_OBJECT

 public:
  // The band's height: a row's gap and the top of the row after it.
  static constexpr int kHeight = 32;

  // Fading out towards `edge` (Qt::BottomEdge or Qt::TopEdge) over `area`'s viewport, into the
  // ground of the nearest FadeGround around it. Named "topFade" or "bottomFade" after its edge.
  EdgeFade(Qt::Edge edge, QAbstractScrollArea* area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QAbstractScrollArea* area_;
  QWidget* viewport_ = nullptr;
  Qt::Edge edge_;
  // The ground as last faded, and what it was made from.
  QImage faded_;
  qint64 madeFrom_ = 0;
  QRect madeAt_;
};

}  // namespace qel
