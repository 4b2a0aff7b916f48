// The settings sheet: its frame and keys, the rule editor, the controls' bindings and the
// gallery of every tab.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QSlider>
#include <QTextStream>

#include <cmath>
#include <fstream>
#include <limits>

#include "Qel/App/MainViews.hpp"
#include "Qel/Sheets/Settings/RuleEditing.hpp"
#include "Qel/Sheets/Settings/RuleRow.hpp"
#include "Qel/Sheets/SettingParts/SettingParts.hpp"
#include "Qel/Sheets/Settings/SettingsSheet.hpp"
#include "Qel/Sheets/Settings/SettingsTabs.hpp"
#include "Qel/Sheets/Settings/TrayPreview.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Kit/Widgets/ChoiceBox.hpp"
#include "Qel/Sheets/Settings/LevelSlider.hpp"
#include "Qel/Kit/Style/Motion.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "tests/support/FeedServer.hpp"
#include "tests/support/Gallery.hpp"
#include "tests/App/ShellFixture.hpp"
#include "tests/Window/BusyAfternoon.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/Window/TextRecorder.hpp"
#include "tests/support/HostedSheets.hpp"
#include "tests/support/ShownText.hpp"

using namespace qel;
using test::settle;

namespace {

class SettingsSheetTest : public test::ShellTest {
 protected:
  SettingsSheet* open(const std::string& tab) {
    store->navigation().setSettingsTab(tab);
    store->navigation().setShowingSettings(true);
    sheet = std::make_unique<SettingsSheet>(viewContext(*store),
                                            SettingsServices{updater, problem, [this](const QString& folder) {
                                              opened.push_back(folder);
                                              return openWorks;
                                            }});
    sheet->show();
    settle();
    return sheet.get();
  }
  // The widgets of kind W in the tab on show (the sheet makes each tab anew and drops the last).
  template <class W>
  QList<W*> all() const {
    return sheet->findChild<TabBody*>()->findChildren<W*>();
  }

  std::string stored() const {
    std::ifstream in(dir / "defaults.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The alert rule's row, known by the title its switch is named by.
  RuleRow* row(const std::string& id) const {
    const QString title = QString::fromStdString(L(Rules::meta().at(id).title));
    for (auto* r : all<RuleRow>())
      if (test::buttonReading(*r, title)) return r;
    return nullptr;
  }
  // A rule row's parts, as a user finds them; null where its rule has none. The threshold's
  // controls hold its slider, the value read beside it and, where the rule asks, for how long.
  static QSlider* slider(const RuleRow* r) { return r->findChild<QSlider*>(QStringLiteral("threshold")); }
  static QComboBox* sustain(const RuleRow* r) { return r->findChild<QComboBox*>(QStringLiteral("sustain")); }
  static QWidget* controls(const RuleRow* r) { return slider(r) ? slider(r)->parentWidget() : nullptr; }
  static QString value(const RuleRow* r) { return r->findChild<PlainLabel*>(QStringLiteral("thresholdValue"))->text(); }
  std::size_t index(const std::string& id) const {
    for (std::size_t i = 0; i < store->alerts().rules().size(); ++i)
      if (store->alerts().rules()[i].id == id) return i;
    return store->alerts().rules().size();
  }
  void press(Qt::Key key) {
    QWidget* target = all<Switch>().front();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    settle();
  }

  std::function<QString()> problem;
  std::vector<QString> opened;
  bool openWorks = true;
  std::unique_ptr<SettingsSheet> sheet;
};

}  // namespace


TEST_F(SettingsSheetTest, escapeClosesThroughCloseAndReturnThroughDone) {
  for (auto key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    open("general");
    ASSERT_TRUE(store->navigation().showingSettings());
    press(key);
    EXPECT_FALSE(store->navigation().showingSettings()) << key;
  }
  open("general");
  test::buttonReading(*sheet, "Done")->click();
  EXPECT_FALSE(store->navigation().showingSettings());
}

TEST_F(SettingsSheetTest, theTabIsTheStoresAndAnUnknownOneShowsGeneral) {
  // Each tab by its title over the body and by what only its body holds.
  open("data");
  EXPECT_TRUE(test::labelShowing(*sheet, "Data"));
  EXPECT_TRUE(all<RuleRow>().isEmpty());
  EXPECT_TRUE(test::buttonReading(*sheet->findChild<TabBody*>(), "Erase…"));
  sheet->findChildren<QAbstractButton*>().front();  // the sidebar is built
  store->navigation().setSettingsTab("alerts");
  settle();
  EXPECT_TRUE(test::labelShowing(*sheet, "Alerts"));
  EXPECT_FALSE(all<RuleRow>().isEmpty());

  open("nonsense");
  EXPECT_TRUE(test::labelShowing(*sheet, "General"));
  EXPECT_TRUE(all<RuleRow>().isEmpty());
  EXPECT_TRUE(test::labelShowing(*sheet->findChild<TabBody*>(), "Interface language"));
  EXPECT_EQ(store->navigation().settingsTab(), "nonsense");  // showing it changed nothing
}

TEST_F(SettingsSheetTest, openingTheAlertsTabNeverRewritesOddThresholds) {
  auto rules = store->alerts().rules();
  rules[index("cpu")].threshold = 120;
  rules[index("memp")].threshold = 42.9;
  rules[index("bat")].threshold = -0.5;
  store->alerts().setRules(rules);
  settle();
  const std::string before = stored();
  open("alerts");
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(store->alerts().rules(), rules);
  EXPECT_EQ(value(row("cpu")), "120%");
  EXPECT_EQ(slider(row("cpu"))->value(), slider(row("cpu"))->maximum());
  EXPECT_EQ(value(row("memp")), "42%");
  EXPECT_EQ(value(row("bat")), "0%");

  // Values no editor writes: the row says it has none and still writes nothing.
  rules[index("cpu")].threshold = std::numeric_limits<double>::quiet_NaN();
  rules[index("memp")].threshold = std::numeric_limits<double>::infinity();
  rules[index("pcpu")].threshold = 1e300;
  store->alerts().setRules(rules);
  settle();
  const std::string odd = stored();
  open("alerts");
  EXPECT_EQ(stored(), odd);
  EXPECT_EQ(value(row("cpu")), "—");
  EXPECT_EQ(value(row("memp")), "—");
  EXPECT_EQ(value(row("pcpu")), "—");
  EXPECT_EQ(slider(row("cpu"))->value(), 0);
}

TEST(RuleEditing, theSliderMovesInWholeStepsInsideTheRange) {
  const RuleMeta& pcpu = Rules::meta().at("pcpu");
  EXPECT_EQ(ruleSteps(pcpu), 35);
  EXPECT_EQ(ruleThresholdAt(pcpu, 0), 50);
  EXPECT_EQ(ruleThresholdAt(pcpu, 35), 400);
  EXPECT_EQ(ruleThresholdAt(pcpu, 99), 400);
  EXPECT_EQ(ruleThresholdAt(pcpu, -3), 50);
  EXPECT_EQ(ruleStepOf(pcpu, 104), 5);
  EXPECT_EQ(ruleStepOf(pcpu, 10'000), 35);
  EXPECT_EQ(ruleStepOf(pcpu, -std::numeric_limits<double>::infinity()), 0);
  const RuleMeta broken{.rangeLow = 5, .rangeHigh = 5, .step = 0};
  EXPECT_EQ(ruleSteps(broken), 0);
  EXPECT_EQ(ruleStepOf(broken, 7), 0);
  EXPECT_EQ(ruleValueText(Rules::meta().at("disk"), 50), "50 GB");
}

TEST_F(SettingsSheetTest, oneLookTheBodyOnThePagesGroundAndItsOwnControlsWhateverTheDesktop) {
  QPalette desktop = QApplication::palette();
  desktop.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));  // a desktop's own blue
  QApplication::setPalette(desktop);
  store->navigation().setPage(Page::cpu);
  open("alerts");
  const QImage shot = sheet->grab().toImage();
  // Beside the cards, the body shows the page's ground as the header and the sidebar's wash do.
  const QPoint inBody = sheet->findChild<TabBody*>()->mapTo(sheet.get(), QPoint(6, 6));
  EXPECT_TRUE(test::near(shot.pixelColor(inBody), background(Page::cpu).resolve(), 2))
      << shot.pixelColor(inBody).name().toStdString();
  for (auto* box : sheet->findChildren<QComboBox*>()) EXPECT_NE(qobject_cast<ChoiceBox*>(box), nullptr);
  const auto sliders = sheet->findChildren<QSlider*>();
  ASSERT_FALSE(sliders.empty());
  for (auto* slider : sliders) {
    ASSERT_NE(qobject_cast<LevelSlider*>(slider), nullptr);
    if (!slider->isEnabled() || slider->value() == slider->minimum()) continue;
    // The filled track left of the knob is the switches' green, not the desktop's blue.
    const QColor filled = slider->grab().toImage().pixelColor(10, slider->height() / 2);
    EXPECT_TRUE(test::near(filled, Palette::calmDeep(), 12)) << filled.name().toStdString();
  }
  QApplication::setPalette(QPalette());
}

TEST_F(SettingsSheetTest, updateSwitchesFollowWhetherACheckCanRun) {
  const auto control = [this](const char* title) { return test::buttonReading(*sheet->findChild<TabBody*>(), title); };
  open("general");
  ASSERT_FALSE(updater.hasFeed());
  // Nothing is ever checked: off and greyed; the beta choice is only stored, so it can be made.
  QAbstractButton* automatic = control("Check for updates automatically");
  EXPECT_FALSE(automatic->isEnabled() || automatic->isChecked());
  control("Receive Beta updates")->click();
  EXPECT_EQ(defaults.value(Updater::betaKey), nlohmann::json(true));

  // With a feed both wait while a check runs.
  test::FeedServer server(test::feed(test::item("1.4.0")));
  Updater fed(defaults, {.feed = server.url(), .running = AppVersion::parse("1.4.0")});
  sheet = std::make_unique<SettingsSheet>(viewContext(*store),
                                          SettingsServices{fed, problem, [](const QString&) { return true; }});
  sheet->show();
  settle();
  automatic = control("Check for updates automatically");
  EXPECT_TRUE(automatic->isEnabled() && automatic->isChecked());
  fed.checkForUpdates();  // heard at once; no event loop turn, in which the answer could come
  EXPECT_FALSE(automatic->isEnabled() || control("Receive Beta updates")->isEnabled());
  QElapsedTimer t;
  for (t.start(); !fed.canCheck() && t.elapsed() < 10'000;)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  settle();
  EXPECT_TRUE(automatic->isEnabled() && control("Receive Beta updates")->isEnabled());
  sheet.reset();  // before the updater it reads
}

TEST_F(SettingsSheetTest, draggingASliderStoresEachStepAndTouchesNoOtherRule) {
  open("alerts");
  auto rules = store->alerts().rules();
  rules[index("pcpu")].on = true;
  store->alerts().setRules(rules);
  settle();
  QSlider* knob = slider(row("pcpu"));
  for (int step = 0; step <= knob->maximum(); ++step) {
    knob->setValue(step);
    const double t = store->alerts().rules()[index("pcpu")].threshold;
    EXPECT_EQ(std::fmod(t, 10), 0) << t;
    EXPECT_EQ(Rules::decode(*defaults.value("qel.rules"))->at(index("pcpu")).threshold, t);
  }
  EXPECT_EQ(value(row("pcpu")), "400%");

  QComboBox* duration = sustain(row("memp"));
  duration->activated(duration->findText("5 min"));
  auto expected = rules;
  expected[index("pcpu")].threshold = 400;
  expected[index("memp")].sustain = 300;
  EXPECT_EQ(store->alerts().rules(), expected);
}

// A rule that is off draws its threshold's words, slider and picker at 0.45 of their colour over
// the card, once: each pixel lies 0.45 of the way from the ground to where the rule that is on
// draws it, in both looks.
TEST_F(SettingsSheetTest, aRuleThatIsOffDrawsItsThresholdAtOnceItsDimming) {
  for (const char* look : {"light", "dark"}) {
    test::useAppearance(look);
    open("alerts");
    const auto picture = [&](bool on) {
      auto rules = store->alerts().rules();
      rules[index("pcpu")].on = on;
      store->alerts().setRules(rules);
      settle();
      return row("pcpu")->grab().toImage();
    };
    const QImage lit = picture(true), dimmed = picture(false);
    const RuleRow* pcpu = row("pcpu");
    ASSERT_TRUE(pcpu && sustain(pcpu) && !controls(pcpu)->isEnabled());
    const QRect area(controls(pcpu)->mapTo(pcpu, QPoint()), controls(pcpu)->size());
    const QColor ground = lit.pixelColor(slider(pcpu)->mapTo(pcpu, QPoint(1, 0)));  // above the track
    int drawn = 0, wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor full = lit.pixelColor(x, y);
        if (std::abs(full.lightness() - ground.lightness()) < 60) continue;  // only what is clearly drawn
        ++drawn;
        wrong += !test::near(dimmed.pixelColor(x, y), test::over(ground, full, 0.45), 3);
      }
    EXPECT_GT(drawn, 100) << look;
    EXPECT_EQ(wrong, 0) << look << ": " << wrong << " of " << drawn << " pixels dimmed other than once";
  }
  test::useAppearance("light");
}

TEST_F(SettingsSheetTest, eachRuleRowShowsOnlyTheControlsItsRuleHas) {
  open("alerts");
  RuleRow* cpu = row("cpu");
  ASSERT_NE(slider(cpu), nullptr);
  EXPECT_EQ(sustain(cpu)->currentText(), "2 min");
  EXPECT_TRUE(controls(cpu)->isEnabled());
  EXPECT_TRUE(cpu->findChild<Switch*>()->isChecked());

  RuleRow* disk = row("disk");  // off by default: dimmed and not operable, "Below", no sustain
  ASSERT_NE(slider(disk), nullptr);
  EXPECT_EQ(sustain(disk), nullptr);
  EXPECT_FALSE(controls(disk)->isEnabled());
  EXPECT_EQ(value(disk), "50 GB");
  disk->findChild<Switch*>()->click();
  EXPECT_TRUE(controls(disk)->isEnabled());
  EXPECT_TRUE(store->alerts().rules()[index("disk")].on);

  RuleRow* thermal = row("thermal");
  EXPECT_EQ(slider(thermal), nullptr);
  EXPECT_EQ(controls(thermal), nullptr);
  EXPECT_NE(thermal->findChild<Switch*>(), nullptr);
  // No note of when it last fired, which shows in the warning colour.
  for (auto* label : thermal->findChildren<PlainLabel*>())
    EXPECT_FALSE(label->isVisibleTo(thermal) && label->color() == Palette::warnText()) << label->text().toStdString();

  // A sustain no choice stands for selects none and is kept.
  auto rules = store->alerts().rules();
  rules[index("cpu")].sustain = 45;
  store->alerts().setRules(rules);
  settle();
  EXPECT_EQ(sustain(cpu)->currentIndex(), -1);
  EXPECT_EQ(store->alerts().rules()[index("cpu")].sustain, 45);
}

TEST_F(SettingsSheetTest, theFootnoteCountsTheRulesThatAreOn) {
  open("alerts");
  auto footnote = [this] {
    for (auto* label : all<PlainLabel>())
      if (label->text().contains("alerts on.")) return label->text();
    return QString();
  };
  EXPECT_TRUE(footnote().startsWith("4 alerts on. ")) << footnote().toStdString();
  row("disk")->findChild<Switch*>()->click();
  settle();
  EXPECT_TRUE(footnote().startsWith("5 alerts on. "));
  // How alerts reach the user follows the notification service as it comes and goes.
  EXPECT_TRUE(footnote().endsWith("so alerts only appear in the Qel window.")) << footnote().toStdString();
  store->alerts().setNotificationsAvailable(true);
  settle();
  EXPECT_EQ(footnote(), "5 alerts on. Alerts appear in the Qel window and as desktop notifications.");
  store->alerts().setNotificationsAvailable(false);
  settle();
  EXPECT_TRUE(footnote().endsWith("so alerts only appear in the Qel window."));
}

// The pause switch acts on the alerts, and shows a pause or a resume made elsewhere (the tray's
// panel) as it happens.
TEST_F(SettingsSheetTest, thePauseSwitchPausesTheAlertsAndFollowsThem) {
  open("alerts");
  QAbstractButton* pause = test::buttonReading(*sheet->findChild<TabBody*>(), "Pause alerts for 1 hour");
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->isChecked());
  pause->click();
  settle();
  EXPECT_TRUE(store->alerts().isMuted());
  EXPECT_TRUE(pause->isChecked());
  store->alerts().toggleMute();
  settle();
  EXPECT_FALSE(pause->isChecked());
  store->alerts().toggleMute();
  settle();
  EXPECT_TRUE(pause->isChecked());
}

TEST_F(SettingsSheetTest, anUnknownStoredValueSelectsNothingAndWritesNothing) {
  store->set(Setting::keepDays, 45);
  store->set(Setting::tabValues, "sparkles");
  settle();
  const std::string before = stored();
  open("data");
  auto boxes = all<QComboBox>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->currentIndex(), -1);
  open("general");
  for (auto* box : all<QComboBox>())
    if (box->accessibleName() == "Tab bar numbers") { EXPECT_EQ(box->currentIndex(), -1); }
  bool alwaysDetail = false;
  for (auto* label : all<PlainLabel>()) alwaysDetail |= label->text() == "Each tab shows its number all the time.";
  EXPECT_TRUE(alwaysDetail);
  EXPECT_EQ(stored(), before);

  // Picking one writes it.
  for (auto* box : all<QComboBox>())
    if (box->accessibleName() == "Tab bar numbers") box->activated(box->findText("Load lines"));
  EXPECT_EQ(store->settings().get(Setting::tabValues), "bars");
}

TEST_F(SettingsSheetTest, theHotKeyRowSaysWhenTheKeyCouldNotBeHad) {
  problem = [] { return QStringLiteral("Ctrl+Alt+E is taken. Bind the command qel --replay to a key."); };
  open("general");
  bool said = false;
  for (auto* label : all<PlainLabel>()) said |= label->text().contains("qel --replay");
  EXPECT_TRUE(said);
}

TEST_F(SettingsSheetTest, aFolderThatCannotBeOpenedSaysSo) {
  openWorks = false;
  open("data");
  for (auto* b : all<WashButton>())
    if (b->text() == "Show in File Manager") b->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(store->navigation().toast(), "The history folder could not be opened");
}

TEST_F(SettingsSheetTest, chipsToggleTheTrayItemsAndAnUnknownStyleMarksNoCell) {
  store->set(Setting::menuIconStyle, "unicorn");
  open("menubar");
  for (auto* b : all<WashButton>())
    if (b->objectName() == "net") b->click();
  settle();
  EXPECT_EQ(store->settings().get(Setting::menuItems).count("net"), 1u);
  int checked = 0;
  for (auto* b : all<QAbstractButton>()) checked += b->isCheckable() && b->isChecked() && !qobject_cast<Switch*>(b);
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(store->settings().get(Setting::menuIconStyle), "unicorn");
}

TEST_F(SettingsSheetTest, theTrayPreviewHoldsItsWidthAsFiguresChangeAndGivesUpTheIconsRoom) {
  store->set(Setting::menuItems, {"ring", "cpu"});
  open("menubar");
  auto* preview = all<TrayPreview>().value(0);
  ASSERT_NE(preview, nullptr);
  const auto apply = [this](double load) {
    setLoad(load);
    settle();
  };
  apply(0.05);
  const int withIcon = preview->width();
  EXPECT_GE(preview->textBox().left(), preview->iconBox().right());
  apply(1.0);
  EXPECT_EQ(preview->width(), withIcon) << "the figures moved the row";

  // The icon off: the text starts where the icon stood, and the preview is narrower by its room.
  store->set(Setting::menuItems, {"cpu"});
  settle();
  EXPECT_EQ(preview->textBox().left(), preview->iconBox().left());
  EXPECT_LE(preview->width(), withIcon - 18);
  EXPECT_EQ(preview->text(), "100%");
  EXPECT_TRUE(sheet->grab().save(test::galleryFolder() + "/settings-menubar-text-only-light.png"));
}

TEST_F(SettingsSheetTest, erasingAndAShorterRetentionAskFirstAndReturnCancels) {
  store->set(Setting::keepDays, 30);
  open("data");
  const auto question = [&](const char* name) { return sheet->findChild<QMessageBox*>(name); };
  const auto pressReturn = [](QMessageBox* box) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &event);
    settle();
  };
  for (auto* b : all<WashButton>())
    if (b->text() == "Erase…") b->click();
  settle();
  QMessageBox* erase = question("eraseConfirmation");
  ASSERT_TRUE(erase);
  pressReturn(erase);
  EXPECT_FALSE(question("eraseConfirmation"));
  EXPECT_FALSE(store->navigation().toast());  // no erase was tried

  QComboBox* keep = all<QComboBox>().front();
  keep->activated(keep->findText("7 days"));
  settle();
  QMessageBox* shorter = question("retentionConfirmation");
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->text(), "Keep history for 7 days?");
  EXPECT_EQ(keep->currentText(), "30 days");  // nothing changes while it asks
  pressReturn(shorter);
  EXPECT_EQ(store->settings().get(Setting::keepDays), 30);
  EXPECT_EQ(keep->currentText(), "30 days");

  // Only the action itself shortens it; a longer time, or forever, deletes nothing and asks nothing.
  keep->activated(keep->findText("7 days"));
  settle();
  ASSERT_TRUE(question("retentionConfirmation"));
  for (auto* b : question("retentionConfirmation")->buttons())
    if (b->text() == "Delete older days") b->click();
  settle();
  EXPECT_EQ(store->settings().get(Setting::keepDays), 7);
  EXPECT_EQ(keep->currentText(), "7 days");
  keep->activated(keep->findText("Forever"));
  settle();
  EXPECT_FALSE(question("retentionConfirmation"));
  EXPECT_EQ(store->settings().get(Setting::keepDays), 0);
}

TEST(SettingsData, aSmallHistoryIsLessThanOneMegabyteNeverZero) {
  EXPECT_EQ(historySizeText(0), "less than 1 MB");
  EXPECT_EQ(historySizeText(300 * 1024), "less than 1 MB");
  EXPECT_EQ(historySizeText(1048575), "less than 1 MB");
  EXPECT_EQ(historySizeText(1048576), "1 MB");
  EXPECT_EQ(historySizeText(3ull << 30), "3.0 GB");
}

TEST(SettingsData, shorterRetentionRefreshesTheFiguresAtOnce) {
  test::BusyAfternoon day;
  day.store->day().refreshHistoryInfo();
  const auto before = day.store->day().recordedDays().size();
  ASSERT_GE(before, 3u);
  day.store->set(Setting::keepDays, 2);
  test::BusyAfternoon::settle();
  EXPECT_LT(day.store->day().recordedDays().size(), before);
}

namespace {

using qel::test::galleryFolder;

}  // namespace

TEST(SettingsGallery, everyTab) {
  Motion::setEnabled(false);
  for (const char* appearance : {"light", "dark"}) {
    test::useAppearance(appearance);
    test::BusyAfternoon day;
    test::HostedSheets sheets(day);
    day.store->navigation().openSettings();
    for (const auto& tab : kSettingsTabs) {
      day.store->navigation().setSettingsTab(tab.id);
      test::BusyAfternoon::settle();
      ASSERT_NE(sheets.shown<SettingsSheet>(), nullptr);
      test::writeWindowShot(*sheets.shown<SettingsSheet>(), QString("settings-%1-%2").arg(tab.id, appearance));
    }
    // Over a page with a tint of its own: the whole sheet takes it.
    day.store->navigation().setPage(Page::cpu);
    day.store->navigation().setSettingsTab("alerts");
    test::BusyAfternoon::settle();
    test::writeWindowShot(*sheets.shown<SettingsSheet>(), QString("settings-alerts-on-cpu-page-%1").arg(appearance));
  }
  test::useAppearance("light");
}

// A kept time that none of the choices names (a hand-edited 14, the largest the store keeps)
// shows as it is, in the choices' words, while the list offers only its five; showing it writes
// nothing, and picking a choice writes that.
TEST_F(SettingsSheetTest, aKeptTimeNoChoiceNamesShowsAsItIsAndIsWrittenOnlyWhenPicked) {
  const auto drawn = [](QComboBox* box) {
    test::TextRecorder recorder(box->size());
    box->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    std::string out;  // the words, not the chevron the icon font draws
    for (const auto& t : recorder.texts())
      if (!t.text.isEmpty() && t.text.front().category() != QChar::Other_PrivateUse) out += t.text.toStdString();
    return out;
  };
  struct Row {
    int days;
    const char* language;
    std::string shown;
  };
  for (const Row& row : {Row{14, "en", "14 days"}, Row{36500, "en", "100 years"}, Row{1, "en", "1 day"},
                         Row{730, "de", "2 Jahre"}, Row{14, "ru", "14 дней"}, Row{30, "en", "30 days"}}) {
    Loc::set(row.language, nullptr);
    store->set(Setting::keepDays, row.days);
    settle();
    const std::string before = stored();
    open("data");
    const auto boxes = all<QComboBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->count(), 5) << row.days;
    EXPECT_EQ(boxes[0]->currentIndex(), row.days == 30 ? 1 : -1) << row.days;
    EXPECT_EQ(drawn(boxes[0]), row.shown) << row.days << " in " << row.language;
    EXPECT_EQ(stored(), before) << row.days;
  }
  Loc::set("en", nullptr);
  store->set(Setting::keepDays, 14);
  open("data");
  auto* box = all<QComboBox>().front();
  box->activated(box->findText("90 days"));  // longer: no question
  settle();
  EXPECT_EQ(store->settings().get(Setting::keepDays), 90);
  EXPECT_EQ(drawn(box), "90 days");
}

// The general tab's rows, in their order: the interface, the replay key, the tab bar and the
// taskbar icon, then the two update choices; nothing about starting at login.
TEST_F(SettingsSheetTest, theGeneralTabHoldsItsSevenRows) {
  open("general");
  std::vector<std::string> titles;
  for (auto* row : all<SettingRow>())
    titles.push_back(row->findChild<PlainLabel*>(QStringLiteral("title"))->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"Interface language", "Appearance", "Replay shortcut", "Tab bar numbers",
                                          "Show load in the taskbar icon", "Check for updates automatically",
                                          "Receive Beta updates"}));
  EXPECT_EQ(all<Switch>().size(), 3);
}

TEST_F(SettingsSheetTest, eachTabScrollsNoFurtherThanItsLastLine) {
  // A wrapped line's least height is that of its narrowest width; a tab held to the sum of those
  // scrolled on into blank room under its last line.
  for (const char* tab : {"general", "menubar", "alerts", "background", "data"}) {
    open(tab);
    sheet->resize(860, 600);
    settle();
    const auto* body = sheet->findChild<TabBody*>();
    const auto* area = sheet->findChild<QScrollArea*>(QStringLiteral("tabScroll"));
    int last = 0;
    for (const auto* w : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) last = std::max(last, w->geometry().bottom() + 1);
    EXPECT_LE(body->height(), std::max(last + body->layout()->contentsMargins().bottom(), area->viewport()->height()))
        << tab;
    EXPECT_GE(body->height(), last) << tab;
  }
}
