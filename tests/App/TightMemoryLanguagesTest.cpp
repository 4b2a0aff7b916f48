// Memory tight with apps in the background worth quitting, in every language: the advice card
// inside its column on the memory page and the overview at the window's default and smallest
// sizes and inside the tray panel, its lines reading in the language's own order, and the
// overview's process table keeping two rows clear of the selection's bar below the card.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <optional>
#include <set>
#include <utility>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/QtString.hpp"
#include "Qel/Kit/Scrollers/EdgeFade.hpp"
#include "Qel/Kit/Scrollers/SlimScroller.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/MenuBar/Panel/MenuPanel.hpp"
#include "Qel/MenuBar/Panel/PanelBodyScroll.hpp"
#include "Qel/MenuBar/Panel/PanelCard.hpp"
#include "Qel/Pages/Memory/MemoryAdviceCard.hpp"
#include "Qel/Pages/Memory/MemoryAdviceRow.hpp"
#include "Qel/Processes/ActionBar.hpp"
#include "Qel/Processes/ProcessListView.hpp"
#include "Qel/Processes/ProcessRowGeometry.hpp"
#include "Qel/Processes/ProcessTable.hpp"
#include "Qel/Text/Format.hpp"
#include "tests/App/AfternoonWindow.hpp"
#include "tests/Window/TextFit.hpp"
#include "tests/support/Gallery.hpp"
#include "tests/support/InEveryLanguage.hpp"

using namespace qel;

namespace {

constexpr std::uint64_t GiB = 1ull << 30;
const QSize kSizes[] = {{1180, 780}, {1040, 700}};

class TightMemory : public test::InEveryLanguage {
 protected:
  // One more second at 66 % pressure with two apps open in the background; their pids are past
  // any the kernel gives, so a quit request reaches no real process.
  void tighten() {
    Snapshot s;
    s.tick = day.store->live().tick() + 1;
    s.mem = day.store->live().mem();
    s.mem.pressure = 66;
    s.procs = day.store->processes().procs();
    std::int32_t pid = 4194400;
    for (const auto& [name, bytes] : {std::pair{"LibreOffice Writer", 14 * GiB + GiB / 2}, {"Thunderbird", 730ull << 20}})
      s.procs.push_back({.pid = pid++, .name = name, .path = std::string("/usr/bin/") + name, .mem = bytes,
                         .appKey = std::string("/usr/share/applications/") + name + ".desktop"});
    day.store->apply(s);
    test::BusyAfternoon::settle();
  }

  std::string at(QSize size) const {
    return code().toStdString() + " at " + std::to_string(size.width()) + " × " + std::to_string(size.height());
  }

  // `widget` into the gallery in both looks, for the languages it keeps.
  void writeShots(QWidget& widget, const QString& name) {
    if (!inGallery() && code() != "en") return;
    for (const char* look : {"light", "dark"}) {
      test::useAppearance(look);
      test::BusyAfternoon::settle();
      test::writeShot(widget, name + "-" + look);
    }
    test::useAppearance("light");
  }

  test::BusyAfternoon day;
};

QRect placeIn(const QWidget* w, const QWidget* in) { return {w->mapTo(in, QPoint()), w->size()}; }

// Whether `w` lies across inside every scroll area around it and inside its window.
bool withinItsColumn(const QWidget& w) {
  for (const QWidget* up = w.parentWidget(); up; up = up->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(up);
    const QWidget* room = area ? area->viewport() : up->isWindow() ? up : nullptr;
    if (!room) continue;
    const QRect r = placeIn(&w, room);
    if (r.left() < 0 || r.right() >= room->width()) return false;
  }
  return true;
}

TEST_P(TightMemory, theAdviceCardKeepsToItsColumnOnEveryViewOfIt) {
  tighten();
  for (const QSize size : kSizes) {
    test::AfternoonWindow shown(day, size);
    for (Page page : {Page::mem, Page::overview}) {
      day.store->navigation().setPage(page);
      test::BusyAfternoon::settle();
      MemoryAdviceCard* card = nullptr;
      for (auto* c : shown.window.findChildren<MemoryAdviceCard*>())
        if (c->isVisible()) card = c;
      ASSERT_TRUE(card) << at(size) << ", " << rawValue(page);
      ASSERT_EQ(card->findChildren<MemoryAdviceRow*>().size(), 2) << at(size);  // a row for each suggestion
      EXPECT_TRUE(withinItsColumn(*card)) << at(size) << ", " << rawValue(page) << ": the card is wider than its column";
      const auto cuts = test::cutTexts(shown.window);
      EXPECT_TRUE(cuts.empty()) << at(size) << ", " << rawValue(page) << test::listed(cuts);
      writeShots(shown.window, QString("advice-%1-%2-%3x%4")
                                   .arg(QString::fromLatin1(rawValue(page)), code())
                                   .arg(size.width())
                                   .arg(size.height()));
    }
  }

  // The tray panel's compact card, and the tiles above it, inside the panel's width.
  ASSERT_TRUE(day.store->insights().adviceAtOpen());
  PanelCard panelCard;
  const ViewContext c = viewContext(*day.store);
  auto* panel = new MenuPanel(c, {.memoryAdvice = [c]() -> QWidget* {
                                return new MemoryAdviceCard(c.live, c.processes, c.insights, c.insightActions,
                                                            c.processActions, true);
                              }});
  panelCard.layout()->addWidget(panel);
  panelCard.adjustSize();
  panelCard.resize(panelCard.width(), panelCard.layout()->sizeHint().height());
  panelCard.show();
  test::BusyAfternoon::settle();
  auto* card = panel->findChild<MemoryAdviceCard*>();
  ASSERT_TRUE(card && card->isVisible()) << code().toStdString();
  const QWidget* sections = panel->findChild<PanelBodyScroll*>()->widget();
  EXPECT_LE(sections->width(), panel->width()) << code().toStdString() << ": the sections are wider than the panel";
  EXPECT_TRUE(withinItsColumn(*card)) << code().toStdString() << ": the card is wider than the panel";
  const auto cuts = test::cutTexts(panelCard);
  EXPECT_TRUE(cuts.empty()) << code().toStdString() << ", the panel with the advice" << test::listed(cuts);
  writeShots(panelCard, "panel-advice-" + code());
}

// "Using 1.4 GB, unused for 3 h": how much an app holds and how long it went unused stand side by
// side, the verb with the figure, so the idle words open or close the line and never come
// between the figure and its verb.
TEST_P(TightMemory, anAppsLineReadsInTheLanguagesOrder) {
  tighten();
  const ViewContext c = viewContext(*day.store);
  MemoryAdviceCard card(c.live, c.processes, c.insights, c.insightActions, c.processActions, false);
  const auto rows = card.findChildren<MemoryAdviceRow*>();
  ASSERT_EQ(rows.size(), 2);
  const std::vector<MemSuggestion> suggested = c.insights.memorySuggestions();  // what the card shows
  ASSERT_EQ(suggested.size(), 2u);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const MemSuggestion& s = suggested[std::size_t(i)];
    const QString idle = qs(s.idleText), bytes = qs(fmtBytes(s.bytes));
    const auto labels = rows[i]->findChildren<PlainLabel*>();
    ASSERT_GE(labels.size(), 2);
    const QString line = QString(labels[1]->text()).replace(QChar::Nbsp, u' ');  // "1.4 GB" is kept on one line
    const qsizetype idleAt = line.indexOf(idle), bytesAt = line.indexOf(bytes);
    ASSERT_TRUE(idleAt >= 0 && bytesAt >= 0) << line.toStdString();
    EXPECT_TRUE(idleAt == 0 || idleAt + idle.size() == line.size()) << code().toStdString() << ": " << line.toStdString();
    const QString between = bytesAt < idleAt ? line.mid(bytesAt + bytes.size(), idleAt - bytesAt - bytes.size())
                                             : line.mid(idleAt + idle.size(), bytesAt - idleAt - idle.size());
    EXPECT_FALSE(std::any_of(between.begin(), between.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        << code().toStdString() << ": \"" << between.toStdString() << "\" between the figure and the idle words in "
        << line.toStdString();
  }
}

// The part of `w` the window shows: cut by every widget around it, a scroll area's viewport
// among them.
QRect seen(const QWidget& w, const QWidget& window) {
  QRect r = placeIn(&w, &window);
  for (const QWidget* up = w.parentWidget(); up && up != &window; up = up->parentWidget()) r &= placeIn(up, &window);
  return r & window.rect();
}

// The list's rows the window shows whole, above `limit` (a y in the window).
int rowsInSight(const ProcessListView& list, const QWidget& window, int limit) {
  const QRect shown = seen(*list.viewport(), window);
  int whole = 0;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    const QRect at = list.visualRect(list.model()->index(row, 0));
    const QRect in(list.viewport()->mapTo(&window, at.topLeft()), at.size());
    if (shown.contains(in) && in.bottom() < limit) ++whole;
  }
  return whole;
}

// At the smallest window, below the card, the process table shows two whole rows as the window
// opens, and once a row is picked the selection's bar comes whole over the list with two whole
// rows still in sight above it, all without the user scrolling anything.
TEST_P(TightMemory, theProcessTableKeepsTwoRowsClearOfTheBar) {
  tighten();
  test::AfternoonWindow shown(day, {1040, 700});
  day.store->navigation().setPage(Page::overview);
  test::BusyAfternoon::settle();
  auto* table = shown.window.findChild<ProcessTable*>();
  ASSERT_TRUE(table);
  auto* card = shown.window.findChild<MemoryAdviceCard*>();
  ASSERT_TRUE(card && card->isVisible());
  const auto* list = table->findChild<ProcessListView*>();
  EXPECT_GE(rowsInSight(*list, shown.window, shown.window.height()), 2) << code().toStdString() << ", as it opens";
  day.store->processes().setSelection({day.store->processes().visibleProcs().front().pid});
  test::BusyAfternoon::settle();
  const auto* bar = table->findChild<ActionBar*>();
  ASSERT_TRUE(bar && bar->isVisible());
  const QRect barAt = placeIn(bar, &shown.window);
  EXPECT_EQ(seen(*bar, shown.window), barAt) << code().toStdString() << ": the bar is cut or out of sight";
  EXPECT_GE(rowsInSight(*list, shown.window, barAt.top()), 2) << code().toStdString() << ", above the bar";
  if (inGallery() || code() == "en") test::writeShot(shown.window, QString("advice-selection-%1-1040x700").arg(code()));
}

// The selection's bar over the overview's process table, at the window's default and smallest
// sizes, with and without the advice above the table, for ordinary processes and with system ones
// among them: inside the table, every word of it whole (its lines wrap where the table is narrow),
// two rows of the list still in sight above it, the last able to scroll clear of it, and the list
// where it stood before.
TEST_P(TightMemory, theSelectionsBarKeepsInsideTheTableWithItsWordsWhole) {
  const std::pair<const char*, std::set<std::int32_t>> selections[] = {{"ordinary", {2311}},
                                                                        {"system", {2311, 1020, 5820}}};
  for (const bool advice : {false, true}) {
    if (advice) tighten();
    for (const QSize size : kSizes) {
      test::AfternoonWindow shown(day, size);
      day.store->navigation().setPage(Page::overview);
      test::BusyAfternoon::settle();
      auto* table = shown.window.findChild<ProcessTable*>();
      ASSERT_TRUE(table);
      const auto* card = shown.window.findChild<MemoryAdviceCard*>();
      ASSERT_EQ(card && card->isVisible(), advice) << at(size);
      auto* bar = table->findChild<ActionBar*>();
      auto* list = table->findChild<ProcessListView*>();
      const QWidget* rows = list->viewport();
      const QRect rowsBefore = placeIn(rows, table);
      for (const auto& [kind, selection] : selections) {
        day.store->processes().setSelection(selection);
        test::BusyAfternoon::settle();
        const std::string where = at(size) + (advice ? ", below the advice, " : ", ") + kind;
        ASSERT_TRUE(bar->isVisible()) << where;
        EXPECT_TRUE(table->rect().contains(bar->geometry())) << where << ": the bar is wider than the table";
        EXPECT_GE(bar->geometry().top() - placeIn(rows, table).top(), 2 * int(ProcessRowGeometry::kHeight)) << where;
        EXPECT_EQ(placeIn(rows, table), rowsBefore) << where << ": the rows moved as the bar came or changed";
        auto cuts = test::cutTexts(shown.window);
        std::erase_if(cuts, [](const std::string& cut) {  // the rows scroll on under the bar, and past it
          return cut.starts_with("QWidget#qt_scrollarea_viewport: ") && cut.find("\" runs under ") != std::string::npos;
        });
        EXPECT_TRUE(cuts.empty()) << where << test::listed(cuts);
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        const QRect last = list->visualRect(list->model()->index(list->model()->rowCount() - 1, 0));
        EXPECT_LT(rows->mapTo(table, last.bottomLeft()).y(), bar->geometry().top()) << where << ": the last row stays under it";
        list->verticalScrollBar()->setValue(0);
        if ((inGallery() || code() == "en") && size == kSizes[1]) {
          for (QWidget* up = table->parentWidget(); up; up = up->parentWidget())  // the column scrolled to the bar
            if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(bar, 0, 0);
          writeShots(shown.window, QString("selection-bar-%1-%2-%3").arg(code(), advice ? "advice" : "plain", kind));
        }
      }
      day.store->processes().setSelection({});
      test::BusyAfternoon::settle();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TightMemoryLanguages, TightMemory, test::kEveryLanguage, test::languageName);

// In the smallest window the advice card leaves what stands above the overview's table too little
// room in Japanese: it scrolls, and fades into the window's ground at an edge past which more of it
// lies, so no row ends cut sharp across it; where all of it fits, nothing fades.
class UpperAreaFade : public TightMemory {};

TEST_P(UpperAreaFade, theOverviewsUpperAreaFadesOnlyAtAnEdgePastWhichMoreLies) {
  day.store->navigation().setPage(Page::overview);
  std::optional<test::AfternoonWindow> shown;
  QScrollArea* area = nullptr;
  const auto show = [&](QSize size) {
    shown.emplace(day, size);
    test::BusyAfternoon::settle();
    area = shown->window.findChild<QScrollArea*>(QStringLiteral("overviewUpperArea"));
  };
  const auto band = [&](Qt::Edge edge) -> const EdgeFade* {
    const QString name = edge == Qt::TopEdge ? "topFade" : "bottomFade";
    const auto* f = area->findChild<EdgeFade*>(name, Qt::FindDirectChildrenOnly);
    return f && f->isVisibleTo(&shown->window) ? f : nullptr;
  };
  const auto placed = [&](const QWidget* w) { return QRect(w->mapTo(&shown->window, QPoint()), w->size()); };
  show(kSizes[0]);
  ASSERT_TRUE(area);
  ASSERT_EQ(area->verticalScrollBar()->maximum(), 0) << "without the advice all of it fits";
  EXPECT_FALSE(band(Qt::TopEdge) || band(Qt::BottomEdge)) << "a band where nothing lies past the edge";

  tighten();
  show(kSizes[1]);
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "with the advice all of it fits: no window to test in";
  const QRect view = placed(area->viewport());
  const EdgeFade* below = band(Qt::BottomEdge);
  ASSERT_TRUE(below) << "nothing shows that more lies below";
  EXPECT_FALSE(band(Qt::TopEdge));
  EXPECT_EQ(placed(below).bottom(), view.bottom());
  // At its very edge only the window's ground shows, as in the gap just below it.
  const QImage shot = shown->window.grab().toImage();
  const int edge = view.bottom();
  for (int x = view.left() + 2; x < view.right() - SlimScroller::kWidth; x += 16)
    EXPECT_TRUE(test::near(shot.pixelColor(x, edge), shot.pixelColor(x, edge + 2), 2)) << x;

  bar->setValue(bar->maximum());
  test::BusyAfternoon::settle();
  EXPECT_FALSE(band(Qt::BottomEdge));
  ASSERT_TRUE(band(Qt::TopEdge)) << "nothing shows that more lies above";
  EXPECT_EQ(placed(band(Qt::TopEdge)).top(), view.top());
}

INSTANTIATE_TEST_SUITE_P(Japanese, UpperAreaFade, ::testing::Values("ja"), test::languageName);

}  // namespace
