#include "Qel/Window/Overview/OverviewPage.hpp"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "Qel/Kit/Buttons/TextButton.hpp"
#include "Qel/Kit/Follow.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/QtString.hpp"
#include "Qel/Kit/Scrollers/EdgeFade.hpp"
#include "Qel/Kit/Scrollers/SlimScroller.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Layouts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Kit/Widgets/ClearScroller.hpp"
#include "Qel/Kit/Widgets/FlowRow.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Kit/Widgets/PlainToolTip.hpp"
#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Parts/StatusChoices.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Window/AccentPill.hpp"
#include "Qel/Window/Overview/DayRingView.hpp"
#include "Qel/Window/Overview/EventNote.hpp"
#include "Qel/Window/Overview/MarkNote.hpp"
#include "Qel/Window/Overview/MetricRow.hpp"
#include "Qel/Window/Overview/RingControls.hpp"
#include "Qel/Window/Overview/RingLegend.hpp"
#include "Qel/Window/Overview/StatusChip.hpp"
#include "Qel/Window/ReplayTip.hpp"

namespace qel {

namespace {

void setTextIfChanged(PlainLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// The ring column's bounds: the ring's square from 320 to 440, with room for its side labels.
constexpr int kRingColumnMin = 320 + 2 * DayRingView::kBleed;
constexpr int kRingColumnMax = 440 + 2 * DayRingView::kBleed;

void setShown(QWidget* w, bool shown) {
  if (w && w->isVisibleTo(w->parentWidget()) != shown) w->setVisible(shown);
}

// The information column's content above the table: as tall as its width makes it. Its least
// height at its least width (chips wrapped one to a line) would make it scroll where all it holds
// fits.
class InfoContent : public QWidget {
 public:
  using QWidget::QWidget;
  QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), 0}; }
};

// What stands above the process table scrolls where the window is too short for all it holds (a
// finding, the memory advice and a note at once). While it scrolls, its content keeps clear of the
// bar, which would otherwise lie on the chips' and the rows' right ends, and fades into the
// window's ground at an edge past which more of it lies rather than end on a row cut across.
QScrollArea* infoScroll(QWidget* content, QWidget* parent) {
  auto* scroll = clearScroller(content, parent);
  scroll->setObjectName(QStringLiteral("overviewUpperArea"));
  // Narrower content is never shorter, so making room keeps the bar, and the bar's going gives
  // the room back: no back and forth.
  QObject::connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, content, [content](int, int most) {
    const int room = most > 0 ? SlimScroller::kWidth : 0;
    if (content->layout()->contentsMargins().right() != room) content->layout()->setContentsMargins(0, 0, room, 0);
  });
  new EdgeFade(Qt::TopEdge, scroll);
  new EdgeFade(Qt::BottomEdge, scroll);
  return scroll;
}

// The information column: what stands above the process table, and the table below it. The
// table keeps, whole and in sight, its header and the rows it asks for with room for the
// selection's bar, so a selection's bar comes over rows the user sees without scrolling; what
// stands above takes its natural height where that leaves the table this much, and scrolls in the
// rest where it doesn't (never in less than a third of the column).
class InfoColumn : public QWidget {
 public:
  InfoColumn(QWidget* content, QWidget* table, QWidget* parent)
      : QWidget(parent), content_(content), table_(table), above_(infoScroll(content, this)) {
    content_->installEventFilter(this);
    if (table_) {
      table_->setParent(this);
      table_->installEventFilter(this);
    }
  }

  QSize sizeHint() const override {
    const int width = std::max(content_->sizeHint().width(), table_ ? table_->sizeHint().width() : 0);
    return {width, QWidget::sizeHint().height()};
  }
  QSize minimumSizeHint() const override {
    const int width = std::max(content_->minimumSizeHint().width(), table_ ? table_->minimumSizeHint().width() : 0);
    return {width, 0};
  }

  // The height the table is given at least at `width`.
  int tableLeast(int width) const {
    if (!table_) return 0;
    const int forWidth = table_->heightForWidth(width);
    return forWidth > 0 ? forWidth : table_->sizeHint().height();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    place();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && (watched == content_ || watched == table_)) place();
    return QWidget::eventFilter(watched, event);
  }

 private:
  void place() {
    const int w = width(), h = height();
    if (!table_) {
      above_->setGeometry(0, 0, w, h);
      return;
    }
    const int gap = Space::heroGap;
    const int natural = content_->heightForWidth(w);
    const int room = std::max(h - gap - tableLeast(w), std::min(natural, h / 3));
    const int above = std::clamp(natural, 0, std::max(room, 0));
    const QRect aboveAt(0, 0, w, above), tableAt(0, above + gap, w, std::max(h - above - gap, 0));
    if (above_->geometry() != aboveAt) above_->setGeometry(aboveAt);
    if (table_->geometry() != tableAt) table_->setGeometry(tableAt);
  }

  QWidget* content_;
  QWidget* table_;
  QScrollArea* above_;
};

// A text of the status headline that holds the height of the tallest text it may show at its
// width (each form the status takes in the language on screen), so what stands below it, the
// chips and the actions among them, holds still as the status changes with the figures.
class HeldText : public PlainLabel {
 public:
  using PlainLabel::PlainLabel;

  void setForms(QStringList forms) {
    if (forms == forms_) return;
    forms_ = std::move(forms);
    heldFor_ = -1;
    updateGeometry();
  }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    if (width != heldFor_) {
      held_ = 0;
      for (const QString& form : forms_) held_ = std::max(held_, measure(form, width));
      heldFor_ = width;
    }
    return std::max(held_, measure(text(), width));
  }
  QSize sizeHint() const override { return {PlainLabel::sizeHint().width(), heightForWidth(PlainLabel::sizeHint().width())}; }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) heldFor_ = -1;
    PlainLabel::changeEvent(event);
  }

 private:
  int measure(const QString& text, int width) const {
    const QMargins m = contentsMargins();
    const QRect inside(0, 0, std::max(width - m.left() - m.right(), 1), 1 << 20);
    return fontMetrics().boundingRect(inside, int(alignment()) | Qt::TextWordWrap, text).height() + m.top() + m.bottom();
  }

  QStringList forms_;
  mutable int heldFor_ = -1;
  mutable int held_ = 0;
};

// The room a process name takes in the headline: a longer one ends in "…" there.
QString nameRoom() { return QString(20, u'm'); }

}  // namespace

OverviewPage::OverviewPage(const ViewContext& context, const ViewRegistry& registry, QWidget* parent)
    : QWidget(parent), context_(context), registry_(registry) {
  auto* columns = Layouts::flush(new QHBoxLayout(this));
  // 52 between the ring's square and the information; the ring's side labels use 44 of it.
  columns->setSpacing(Space::column - DayRingView::kBleed);
  ringColumn_ = buildRingColumn();
  QWidget* above = buildInfoColumn();
  infoColumn_ = new InfoColumn(above, table_, this);
  columns->addWidget(ringColumn_, 0, Qt::AlignTop);
  columns->addWidget(infoColumn_, 1);
  ringColumn_->installEventFilter(this);
  follow(context.everything, this, [this] { refresh(); });
  refresh();
}

QWidget* OverviewPage::buildRingColumn() {
  auto* column = new QWidget(this);
  column->setMinimumWidth(kRingColumnMin);
  column->setMaximumWidth(kRingColumnMax);
  column->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  auto* stack = Layouts::column(column, Space::m);
  const ViewContext& c = context_;
  auto* ring = new DayRingView(c.live, c.shownDay, c.insights, c.sleep, c.stretches, c.dayBrowsing, column);
  controls_ = new RingControls(c.shownDay, c.sleep, c.navigation, c.navigator, c.dayBrowsing, column);
  legend_ = new RingLegend(context_.shownDay, column);
  baseline_ = new PlainLabel({}, Type::footnote, QFont::Normal, Palette::tertiaryText(), column);
  baseline_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  baseline_->setWordWrap(true);
  baseline_->setContentsMargins(DayRingView::kBleed, 0, DayRingView::kBleed, 0);
  stack->addWidget(ring);
  stack->addWidget(controls_);
  stack->addWidget(legend_);
  stack->addWidget(baseline_);
  stack->addStretch(1);
  return column;
}

// The process table gets the width its header asks for first; the ring takes what is left,
// within its column's bounds (so in a small window the ring shrinks before any text is cut), and
// never less than the controls under it take with "Back to now" whole.
// The table asks for the same width whatever its count says, so the columns hold still as
// numbers change; the information above it wraps or shrinks to the width it is given.
void OverviewPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeColumns();
}

bool OverviewPage::eventFilter(QObject* watched, QEvent* event) {
  // The controls ask for another width (a new day title, another language).
  if (watched == ringColumn_ && event->type() == QEvent::LayoutRequest) placeColumns();
  return QWidget::eventFilter(watched, event);
}

void OverviewPage::placeColumns() {
  const int wanted = table_ ? table_->sizeHint().width() : 0;
  const int least = std::max(kRingColumnMin, controls_->minimumSizeHint().width());
  const int ring = std::max(least, std::min(width() - layout()->spacing() - wanted, kRingColumnMax));
  if (ringColumn_->minimumWidth() != ring || ringColumn_->maximumWidth() != ring) ringColumn_->setFixedWidth(ring);
}

QWidget* OverviewPage::slot(const char* name, QVBoxLayout* into) {
  QWidget* view = registry_.makeSlot(name, context_, into->parentWidget());
  if (view) into->addWidget(view);
  return view;
}

QWidget* OverviewPage::buildInfoColumn() {
  auto* column = new InfoContent(this);
  auto* info = Layouts::column(column, Space::heroGap);

  info->addWidget(buildStatus(column));

  finding_ = slot(OverviewSlot::finding, info);
  slot(OverviewSlot::memoryAdvice, info);

  // The selection note: an event, else a sleep, else marks.
  auto* noteBox = new QWidget(column);
  noteHolder_ = Layouts::flush(new QVBoxLayout(noteBox));
  sleepNote_ = slot(OverviewSlot::sleepNote, noteHolder_);
  info->addWidget(noteBox);

  info->addWidget(buildStretchLine(column));

  auto* rows = new QWidget(column);
  rows->setObjectName(QStringLiteral("metricRows"));
  rowLayout_ = Layouts::column(rows, Space::xxs);
  info->addWidget(rows);

  info->addStretch(1);
  table_ = registry_.makeSlot(OverviewSlot::processTable, context_, this);
  return column;
}

// The status: its title and detail, the chips and actions, and the line on the last long sleep.
QWidget* OverviewPage::buildStatus(QWidget* parent) {
  auto* status = new QWidget(parent);
  auto* statusStack = Layouts::column(status, Space::l);
  auto* headline = new QVBoxLayout;
  headline->setSpacing(Space::s);
  title_ = new HeldText({}, Type::status, QFont::DemiBold, Palette::primaryText(), status);
  title_->setObjectName(QStringLiteral("statusTitle"));
  title_->setWordWrap(true);  // a long title in a narrow column takes a second line rather than be cut
  detail_ = new HeldText({}, Type::callout, QFont::Normal, Palette::secondaryText(), status);
  detail_->setObjectName(QStringLiteral("statusDetail"));
  detail_->setWordWrap(true);
  for (PlainLabel* held : {title_, detail_}) held->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  headline->addWidget(title_);
  headline->addWidget(detail_);
  statusStack->addLayout(headline);
  statusStack->addWidget(buildChips(status));
  sleepLine_ = slot(OverviewSlot::sleepLine, statusStack);
  return status;
}

// The chips, then the actions at the row's end; what doesn't fit goes on a line below.
QWidget* OverviewPage::buildChips(QWidget* parent) {
  chips_ = new QWidget(parent);
  chipLayout_ = new FlowRow(Space::m, Space::m, chips_);
  chipLayout_->setLastAtRightEnd(true);
  auto* actions = new QWidget(chips_);
  auto* actionRow = new QHBoxLayout(actions);
  actionRow->setContentsMargins(Space::m, 0, 0, 0);
  actionRow->setSpacing(Space::m);
  if (QWidget* stretch = registry_.makeSlot(OverviewSlot::stretchButton, context_, actions)) actionRow->addWidget(stretch);
  replay_ = new AccentPill("clock.arrow.circlepath", qs(L("Replay 60 s")), actions);
  replay_->setObjectName(QStringLiteral("replayButton"));
  const ViewRegistry& registry = registry_;
  followReplayTip(replay_, registry);
  connect(replay_, &QAbstractButton::clicked, this, [&registry] { registry.replay(); });
  actionRow->addWidget(replay_);
  chipLayout_->addWidget(actions);
  return chips_;
}

// The selected stretch in a line, with its summary a click away.
QWidget* OverviewPage::buildStretchLine(QWidget* parent) {
  stretchLine_ = new QWidget(parent);
  auto* stretchRow = Layouts::row(stretchLine_, Space::m);
  stretchText_ = new PlainLabel({}, Type::body, QFont::Normal, Palette::secondaryText(), stretchLine_);
  stretchButton_ = new TextButton(qs(L("View summary")), Fonts::text(Type::body, QFont::Medium), stretchLine_);
  stretchRow->addWidget(stretchText_);
  stretchRow->addWidget(stretchButton_);
  stretchRow->addStretch(1);
  const StretchState& stretches = context_.stretches;
  Navigator& navigator = context_.navigator;
  connect(stretchButton_, &QAbstractButton::clicked, this, [&stretches, &navigator] {
    if (auto st = stretches.selectedStretch()) navigator.setStretchReport(std::move(st));
  });
  return stretchLine_;
}

void OverviewPage::refresh() {
  const ViewContext& c = context_;
  const StatusLine status = c.shownDay.status();
  refreshHeadlineForms();
  setTextIfChanged(title_, qs(status.title));
  if (title_->color() != color(status.level)) title_->setColor(color(status.level));
  // A name longer than the headline keeps room for ends in "…" there; the tool tip has it whole.
  QString detail = qs(status.detail);
  if (const auto top = c.processes.topProc()) {
    const QString name = qs(top->name);
    const QString fitted =
        detail_->fontMetrics().elidedText(name, Qt::ElideRight, detail_->fontMetrics().horizontalAdvance(nameRoom()));
    if (fitted != name) detail.replace(name, fitted);
  }
  const QString tip = detail == qs(status.detail) ? QString() : plainToolTip(qs(status.detail));
  if (detail_->toolTip() != tip) detail_->setToolTip(tip);
  setTextIfChanged(detail_, detail);
  setTextIfChanged(baseline_, qs(c.day.baselineNote()));
  replay_->setPage(c.navigation.page());
  stretchButton_->setColor(accentText(c.navigation.page()));
  setShown(finding_, !c.insights.findings().empty());
  setShown(sleepLine_, c.sleep.lastSleep().has_value());
  refreshChips();
  refreshNote();
  refreshStretch();
  refreshRows();
}

// Every title and detail the status may show in this language, a name at the room it keeps.
void OverviewPage::refreshHeadlineForms() {
  QStringList titles, details;
  for (const StatusLine& line : statusChoices(context_.shownDay, nameRoom().toStdString(), "100")) {
    titles << qs(line.title);
    details << qs(line.detail);
  }
  static_cast<HeldText*>(title_)->setForms(std::move(titles));
  static_cast<HeldText*>(detail_)->setForms(std::move(details));
}

void OverviewPage::refreshChips() {
  auto facts = statusChips(context_.live);
  if (facts == chipFacts_) return;
  // In a row of as many chips only those that changed are made anew (the free disk space moves
  // alone): each new chip repaints, and once shown asks the X server where the pointer is.
  const bool sameRow = facts.size() == chipFacts_.size();
  const auto changed = [&](std::size_t at) { return !sameRow || !(facts[at] == chipFacts_[at]); };
  for (int at = chipLayout_->count() - 2; at >= 0; --at) {  // the actions stay last
    if (!changed(std::size_t(at))) continue;
    QLayoutItem* item = chipLayout_->takeAt(at);
    delete item->widget();
    delete item;
  }
  for (std::size_t at = 0; at < facts.size(); ++at)
    if (changed(at))
      chipLayout_->insertWidget(int(at), new StatusChip(facts[at].icon, facts[at].text, facts[at].tint, facts[at].help,
                                                           facts[at].forms, chips_));
  chipFacts_ = std::move(facts);
}

void OverviewPage::refreshNote() {
  const ShownDayState& day = context_.shownDay;
  // The note is made again only when what it explains changes.
  std::string key;
  std::optional<DayEvent> event = day.selectedEvent();
  std::vector<DayMark> marks;
  bool sleep = false;
  if (event) {
    key = "event " + std::to_string(event->slot) + event->title + event->detail;
  } else if (context_.sleep.selectedSleep()) {
    sleep = true;
    key = "sleep";
  } else {
    marks = day.selectedMarks();
    for (const auto& m : marks) key += m.id() + ";";
  }
  setShown(sleepNote_, sleep);
  if (key != noteKey_) {
    noteKey_ = key;
    delete note_;
    note_ = nullptr;
    if (event)
      note_ = new EventNote(*event, day.slotLabel(event->slot), day.markBefore(*event), noteHolder_->parentWidget());
    else if (!marks.empty())
      note_ = new MarkNote(marks, noteHolder_->parentWidget());
    if (note_) noteHolder_->addWidget(note_);
  }
  // No note, no room for one: what follows keeps one gap below what stands above.
  setShown(noteHolder_->parentWidget(), note_ || (sleep && sleepNote_));
}

void OverviewPage::refreshStretch() {
  const auto st = context_.stretches.selectedStretch();
  setShown(stretchLine_, st.has_value());
  if (st) setTextIfChanged(stretchText_, qs(L("This moment is inside “%@”.", {st->name})));
}

void OverviewPage::refreshRows() {
  auto facts = qel::metricRows(context_.live, context_.shownDay);
  std::vector<Page> pages;
  for (const auto& f : facts) pages.push_back(f.page);
  if (pages != rowPages_) {  // a GPU came or went
    for (auto* row : rows_) delete row;
    rows_.clear();
    rowPages_ = pages;
    Navigator& navigator = context_.navigator;
    DayBrowsing& browsing = context_.dayBrowsing;
    for (const auto& f : facts) {
      const Page page = f.page;
      auto* row = new MetricRow(f.name, f.color, f.maxValue, [&navigator, &browsing, page] {
        navigator.setPage(page);
        browsing.setSelectedSlot(std::nullopt);
      }, rowLayout_->parentWidget());
      row->setObjectName(qs(std::string(rawValue(page)) + "Row"));
      rowLayout_->addWidget(row);
      // Tab meets the rows where they stand, before the process table made ahead of them.
      QWidget::setTabOrder(rows_.empty() ? static_cast<QWidget*>(stretchButton_) : rows_.back(), row);
      rows_.push_back(row);
    }
    double nameWidth = 0;
    for (auto* row : rows_) nameWidth = std::max(nameWidth, MetricRow::nameWidthFor(row->name()));
    for (auto* row : rows_) row->setNameWidth(nameWidth);
  }
  for (std::size_t i = 0; i < facts.size(); ++i) rows_[i]->setValues(std::move(facts[i].values), facts[i].text);
}

}  // namespace qel
