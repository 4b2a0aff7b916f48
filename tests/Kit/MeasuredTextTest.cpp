// Words measured once and kept: the kept size follows every change that moves the words, so a
// label or a row never keeps the size of words it no longer shows.
#include <gtest/gtest.h>

#include <QLabel>

#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Widgets/BaselineRow.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"

using namespace qel;

TEST(MeasuredText, aWrappedLabelsHeightFollowsItsWordsWidthFontAndBounds) {
  PlainLabel label("Memory pressure is high", 13, QFont::Normal, Palette::secondaryText());
  QLabel plain;  // the same label, measured afresh every time
  plain.setTextFormat(Qt::PlainText);
  const auto both = [&](auto change) {
    change(static_cast<QLabel&>(label));
    change(plain);
  };
  both([&](QLabel& l) {
    l.setText(label.text());
    l.setFont(label.font());
    l.setWordWrap(true);
  });
  const auto expectSame = [&](const char* after) {
    for (const int width : {40, 90, 90, 300}) EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width)) << after << " at " << width;
  };
  expectSame("made");
  both([](QLabel& l) { l.setText("Memory pressure is high and the swap fills up quickly"); });
  expectSame("longer words");
  both([](QLabel& l) { l.setFont(Fonts::text(22)); });
  expectSame("a larger font");
  both([](QLabel& l) { l.setMinimumHeight(120); });
  expectSame("a least height");
  both([](QLabel& l) { l.setMargin(9); });
  expectSame("a margin");
  both([](QLabel& l) { l.setWordWrap(false); });
  expectSame("one line");
  EXPECT_GT(label.heightForWidth(40), 0);
}

TEST(MeasuredText, aBaselineRowsSizeFollowsItsRuns) {
  BaselineRow row(4);
  row.setRuns({{"42", Fonts::text(20), Palette::secondaryText()}, {"%", Fonts::text(12), Palette::secondaryText()}});
  const QSize first = row.sizeHint();
  row.setRuns({{"42", Fonts::text(20), Palette::secondaryText()}, {"%", Fonts::text(12), Palette::secondaryText()}});
  EXPECT_EQ(row.sizeHint(), first);
  row.setRuns({{"4200", Fonts::text(20), Palette::secondaryText()}, {"%", Fonts::text(12), Palette::secondaryText()}});
  EXPECT_GT(row.sizeHint().width(), first.width());
  row.setRuns({{"42", Fonts::text(40), Palette::secondaryText()}, {"%", Fonts::text(12), Palette::secondaryText()}});
  EXPECT_GT(row.sizeHint().height(), first.height());
  row.setRuns({});
  EXPECT_EQ(row.sizeHint(), QSize(0, 0));
}
