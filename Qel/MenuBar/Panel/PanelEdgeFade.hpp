#pragma once
// The tray panel's sections fading into the card at an edge of their scroll area where more of
// them lies past it: the start of what follows shows through, fainter towards the edge, so the
// panel never ends as if it held nothing more. It paints the card's own ground over them, so it
// matches the ground (its gradient and glow) wherever it lies, and it takes no clicks.
#include <QImage>
#include <QRect>
#include <QWidget>

namespace qel {

class PanelEdgeFade : public QWidget {
  Q_OBJECT

 public:
  // The band's height: a row's gap and the top of the row after it.
  static constexpr int kHeight = 32;

  // Fading out towards `edge` (Qt::BottomEdge or Qt::TopEdge).
  PanelEdgeFade(Qt::Edge edge, QWidget* parent);

  Qt::Edge edge() const { return edge_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Edge edge_;
  // The ground as last faded, and what it was made from.
  QImage faded_;
  qint64 madeFrom_ = 0;
  QRect madeAt_;
};

}  // namespace qel
