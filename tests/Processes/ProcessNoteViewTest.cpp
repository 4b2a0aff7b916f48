#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QUrlQuery>

#include "Qel/Kit/Buttons/TextButton.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Processes/ProcessNoteView.hpp"
#include "Qel/Store/Store.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;

namespace {

class NoteViewTest : public test::ShellTest {};

// The card's two sentences under its title: what the process is, then what to do about it.
struct Sentences {
  PlainLabel* summary;
  PlainLabel* advice;
};
Sentences sentencesOf(const ProcessNoteView& view) {
  return {view.findChild<PlainLabel*>(QStringLiteral("summary")), view.findChild<PlainLabel*>(QStringLiteral("advice"))};
}

}  // namespace

TEST_F(NoteViewTest, aKnownProcessHasNoLookUpAnUnknownOneOpensTheSearch) {
  std::vector<QUrl> opened;
  const auto open = [&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  ProcessNoteView known(store->processes(), {.pid = 1490, .name = "pipewire", .path = "/usr/bin/pipewire"}, open);
  EXPECT_EQ(known.findChild<TextButton*>(QStringLiteral("lookUpButton")), nullptr);
  EXPECT_EQ(known.findChildren<PlainLabel*>().size(), 3);

  ProcessNoteView unknown(store->processes(), {.pid = 4410, .name = "agent", .path = "/opt/tools/bin/agent"}, open);
  ASSERT_NE(unknown.findChild<TextButton*>(QStringLiteral("lookUpButton")), nullptr);
  unknown.findChild<TextButton*>(QStringLiteral("lookUpButton"))->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("q", QUrl::FullyDecoded), "what is the agent process on Linux");
}

TEST_F(NoteViewTest, aHostileNameIsShownLiterallyAndOnOneLine) {
  const std::string hostile = "<b>bold</b>\xE2\x80\xAE" "evil\nsecond line";
  ProcessNoteView view(store->processes(), {.pid = 6000, .name = hostile, .childType = "renderer"}, {});
  const auto [summaryLabel, adviceLabel] = sentencesOf(view);
  ASSERT_TRUE(summaryLabel && adviceLabel);
  const QString summary = summaryLabel->text();
  EXPECT_EQ(summaryLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(adviceLabel->textFormat(), Qt::PlainText);
  EXPECT_TRUE(summary.startsWith("A page renderer for <b>bold</b>evilsecond line.")) << summary.toStdString();
  EXPECT_FALSE(summary.contains(QChar(0x202E)));
  EXPECT_FALSE(summary.contains('\n'));
}

TEST_F(NoteViewTest, aLongSentenceWrapsAndTheCardGrowsToHoldIt) {
  const std::string app = "/usr/share/applications/" + std::string(12, 'x') + ".desktop";
  ProcInfo p{.pid = 6001, .name = "worker", .path = "/usr/bin/worker", .appKey = app};
  QWidget host;
  auto* view = new ProcessNoteView(store->processes(), p, {}, &host);
  host.resize(260, 400);
  view->setFixedWidth(260);
  host.show();
  QApplication::processEvents();
  const auto [summary, advice] = sentencesOf(*view);
  ASSERT_TRUE(summary && advice);
  const int line = summary->fontMetrics().height();
  EXPECT_GE(summary->height(), 2 * line);
  EXPECT_GE(view->height(), view->sizeHint().height());
  EXPECT_LE(advice->geometry().bottom(), view->height());
}
