#pragma once
// The row under the day ring: the 60 s / Day switch and the day stepper with the day's title
// (day mode only, keeping its place in live mode); before the row the export button in day mode,
// and after it "Back to now" while a moment is selected or a past day shown. It asks for the width
// all of them take, "Back to now" whole.
#include <QWidget>

#include <optional>

#include "Qel/Store/Parts/DayBrowsing.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Store/Parts/Navigator.hpp"
#include "Qel/Store/Parts/ShownDayState.hpp"
#include "Qel/Store/Parts/SleepState.hpp"

class QLabel;

namespace qel {

class PillSegment;
class RoundGlyphButton;
class TextButton;

class RingControls : public QWidget {
  Q_OBJECT

 public:
  RingControls(const ShownDayState& shownDay, const SleepState& sleep, const NavigationState& navigation,
               Navigator& navigator, DayBrowsing& dayBrowsing, QWidget* parent = nullptr);

  // The 60 s / Day switch: any change clears the selection; live mode also returns to today.
  static void setMode(DayBrowsing& browsing, RingMode mode);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void place();
  static int backGap();

  const ShownDayState& day_;
  const NavigationState& navigation_;
  Navigator& navigator_;
  DayBrowsing& browsing_;
  QWidget* row_ = nullptr;
  PillSegment* mode_ = nullptr;
  QWidget* stepper_ = nullptr;
  RoundGlyphButton* previous_ = nullptr;
  QLabel* title_ = nullptr;
  RoundGlyphButton* next_ = nullptr;
  RoundGlyphButton* export_ = nullptr;
  TextButton* back_ = nullptr;
  std::optional<RingMode> shownMode_;
  QSize placedFor_;  // the width asked for at the last placing
};

}  // namespace qel
