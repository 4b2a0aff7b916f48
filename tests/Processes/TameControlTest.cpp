#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

#include <unistd.h>

#include "Qel/App/MainViews.hpp"
#include "Qel/Kit/Buttons/PillSegment.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Processes/TameControl.hpp"
#include "Qel/Sheets/Settings/TameRulesSection.hpp"
#include "Qel/Store/Store.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/support/PillPlace.hpp"
#include "tests/support/ShownText.hpp"
#include "tests/support/TestProcesses.hpp"

using namespace qel;

namespace {

const std::string kApp = "/usr/share/applications/org.example.Mail.desktop";

void click(QWidget* widget, QPointF at) {
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
  }
}

// The sentence under the control's choices: the last of the lines it shows.
QString noteOf(const TameControl& control) { return test::shownLabels(control).back(); }

class TameTest : public test::ShellTest {
 protected:
  ProcInfo mail{.pid = 3300, .name = "Mail", .path = "/usr/bin/example-mail", .appKey = kApp};
};

}  // namespace

TEST(TameKey, onlyAnApplicationsOwnProcessesMayBeTamed) {
  const std::int32_t self = 5000;
  EXPECT_EQ(tameKey({.pid = 3300, .path = "/usr/bin/example-mail", .appKey = kApp}, self), kApp);
  // A bare program: an interpreter's path would take in every script it runs.
  EXPECT_FALSE(tameKey({.pid = 3301, .path = "/usr/bin/python3", .appKey = "/usr/bin/python3"}, self));
  EXPECT_FALSE(tameKey({.pid = 3302, .path = "/usr/bin/python3"}, self));
  EXPECT_FALSE(tameKey({.pid = 3303}, self));
  EXPECT_FALSE(tameKey({.pid = 3304, .path = "/usr/bin/example-mail", .isSystem = true, .appKey = kApp}, self));
  EXPECT_FALSE(tameKey({.pid = self, .path = "/usr/bin/qel", .appKey = kApp}, self));
  EXPECT_FALSE(tameKey({.pid = 1187, .name = "gnome-shell", .path = "/usr/bin/gnome-shell", .appKey = kApp}, self));
}

TEST(TameNote, saysWhatTheRuleDoesAndCountsWhatItHoldsNow) {
  const std::string slow = "slow", pause = "pause", odd = "sometimes";
  const std::string alone = tameNote("Mail", &slow, 0);
  EXPECT_TRUE(alone.ends_with("It recovers as soon as you switch back.")) << alone;
  EXPECT_EQ(tameNote("Mail", &slow, 3), alone + " 3 processes are slowed right now.");
  EXPECT_TRUE(tameNote("Mail", &pause, 1).ends_with(" 1 process is paused right now."));
  const std::string generic = tameNote("Mail", nullptr, 0);
  EXPECT_EQ(generic, "Mail can slow down or pause automatically after you switch to another app. That saves power "
                     "and keeps the front app smooth.");
  EXPECT_EQ(tameNote("Mail", &odd, 2), generic);

  // Where slowing can't be undone, the note says so before the choice, and after it while so.
  EXPECT_EQ(tameNote("Mail", nullptr, 0, false), generic + " Slowing it down can't be undone until Mail restarts.");
  EXPECT_EQ(tameNote("Mail", &slow, 0, false),
            "After you switch to another app, every process of Mail drops to background priority. It can't be "
            "raised again until Mail restarts.");
  EXPECT_EQ(tameNote("Mail", nullptr, 0, false, 2), generic + " Mail stays slowed until it restarts.");

  // Processes the rule can't reach are told, and the app is no longer said to pause completely.
  EXPECT_EQ(tameNote("Mail", &pause, 2, true, 0, 1),
            "After you switch to another app, Mail pauses, except for 1 of its processes, which can't be stopped and "
            "keeps running. It resumes when you switch back. 2 processes are paused right now.");
  EXPECT_EQ(tameNote("Mail", &slow, 0, true, 0, 3),
            "After you switch to another app, Mail drops to background priority, except for 3 of its processes, "
            "which can't be lowered. It recovers as soon as you switch back.");
  EXPECT_TRUE(tameNote("Mail", &slow, 1, false, 0, 1).ends_with(
      "except for 1 of its processes, which can't be lowered. It can't be raised again until Mail restarts. 1 "
      "process is slowed right now."));
}

TEST_F(TameTest, saysBeforeSlowingWhenSlowingCantBeUndone) {
  auto app = test::sleeper();
  ASSERT_TRUE(test::reaches(*app, 'S'));
  ProcInfo live = mail;
  live.pid = app->pid();
  live.startTime = test::identity(*app).startTime;
  {
    test::WithoutCapability user(CAP_SYS_NICE);  // as for an ordinary user
    const ViewContext c = viewContext(*store);
    TameControl control{c.taming, c.processes, c.processActions, live};
    EXPECT_TRUE(noteOf(control).endsWith(" Slowing it down can't be undone until org.example.Mail restarts."));
  }
  if (test::runsAsRoot()) {
    const ViewContext c = viewContext(*store);
    TameControl control{c.taming, c.processes, c.processActions, live};  // whoever may renice can undo it
    EXPECT_FALSE(noteOf(control).contains("can't be undone"));
  }
}

TEST_F(TameTest, theSwitchSetsAndRemovesTheRuleAndTheListFollows) {
  const ViewContext c = viewContext(*store);
  TameControl control{c.taming, c.processes, c.processActions, mail};
  TameRulesSection rules{c.taming, c.processes, c.processActions};
  EXPECT_TRUE(rules.isHidden());
  auto* choices = control.findChild<PillSegment*>(QStringLiteral("tameChoice"));
  ASSERT_TRUE(choices);
  control.resize(control.sizeHint());
  EXPECT_TRUE(choices->isSelected(0));

  click(choices, test::pillPlace(*choices, 2).center());
  EXPECT_EQ(store->taming().tameRules().at(kApp), "pause");
  control.refresh();
  rules.sync();
  EXPECT_TRUE(choices->isSelected(2));
  EXPECT_TRUE(noteOf(control).startsWith("After you switch to another app, org.example.Mail pauses"));
  EXPECT_FALSE(rules.isHidden());
  EXPECT_EQ(rules.findChildren<QAbstractButton*>().size(), 1);

  click(choices, test::pillPlace(*choices, 0).center());
  EXPECT_TRUE(store->taming().tameRules().empty());
  rules.sync();
  EXPECT_TRUE(rules.isHidden());
}

TEST_F(TameTest, anUnknownRuleWordHighlightsNothingAndTheListSaysItSlows) {
  store->taming().setTameRules({{kApp, "sometimes"}});
  const ViewContext c = viewContext(*store);
  TameControl control{c.taming, c.processes, c.processActions, mail};
  const auto* choices = control.findChild<PillSegment*>(QStringLiteral("tameChoice"));
  ASSERT_TRUE(choices);
  for (int i = 0; i < choices->count(); ++i) EXPECT_FALSE(choices->isSelected(i));
  EXPECT_EQ(tameRuleText("sometimes"), "Slows down after you switch away");
  TameRulesSection rules{c.taming, c.processes, c.processActions};
  auto* remove = test::buttonReading(rules, "Remove");
  ASSERT_TRUE(remove);
  remove->click();
  EXPECT_TRUE(store->taming().tameRules().empty());
}

TEST_F(TameTest, nothingIsOfferedForAProgramOutsideAnyApp) {
  const ViewContext c = viewContext(*store);
  TameControl control{c.taming, c.processes, c.processActions,
                      {.pid = 3400, .name = "python3", .path = "/usr/bin/python3", .appKey = "/usr/bin/python3"}};
  EXPECT_FALSE(control.key());
  EXPECT_EQ(control.findChild<PillSegment*>(QStringLiteral("tameChoice")), nullptr);
  EXPECT_TRUE(control.isHidden());
}
