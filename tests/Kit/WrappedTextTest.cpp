// Chinese and Japanese wrap between characters: a title without spaces fits its tile by wrapping,
// never by getting smaller, and its lines neither split a katakana word nor start with a mark
// that never starts a line.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>

#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Kit/WrappedText.hpp"

using namespace qel;

namespace {

const QString kNeverFirst = QStringLiteral("ーッャュョァィゥェォっゃゅょぁぃ。、」』）：，！？");

// Every line of `text` wrapped in `width` fits it (unless a single character can't), none starts
// with a closing or small mark, nothing but the spaces at a break is lost, and each of `whole`
// that fits the width on its own stays on one line.
void expectWellBroken(const QFontMetricsF& fm, const QString& text, double width, const QStringList& whole = {}) {
  const QString out = wrapped(fm, text, width);
  const QStringList lines = out.split(u'\n');
  EXPECT_EQ(QString(out).remove(u'\n').remove(u' '), QString(text).remove(u'\n').remove(u' ')) << out.toStdString();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    ASSERT_FALSE(lines[i].isEmpty()) << out.toStdString();
    if (lines[i].size() > 1) {
      EXPECT_LE(fm.horizontalAdvance(lines[i]), width) << lines[i].toStdString();
    }
    EXPECT_FALSE(i > 0 && kNeverFirst.contains(lines[i].front())) << out.toStdString();
  }
  for (const QString& word : whole) {
    if (!text.contains(word) || fm.horizontalAdvance(word) > width) continue;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(word); }))
        << word.toStdString() << " in " << out.toStdString();
  }
}

}  // namespace

TEST(WrappedText, japaneseAndChineseTitlesWrapBetweenCharactersAndNeverShrink) {
  const QFontMetricsF title(Fonts::text(Type::footnote, QFont::DemiBold));
  const QFontMetricsF note(Fonts::text(Type::caption));
  // The tray panel's toggle titles and notes, and a cell's note, at the widths of their tiles.
  for (double width : {70.0, 88.0, 120.0}) {
    for (const char* text : {"アラートを一時停止", "スリープ防止", "静音モード", "暂停提醒", "保持唤醒", "安静模式"}) {
      EXPECT_TRUE(wordsFit(title, QString::fromUtf8(text), width)) << text << " " << width;
      expectWellBroken(title, QString::fromUtf8(text), width, {QStringLiteral("アラート"), QStringLiteral("スリープ")});
    }
    expectWellBroken(note, QStringLiteral("2\u00A0時間アイドルスリープなし"), width,
                     {QStringLiteral("アイドルスリープ"), QStringLiteral("2\u00A0時間")});
    expectWellBroken(note, QStringLiteral("このコンピューターにはバッテリーがありません"), width,
                     {QStringLiteral("コンピューター"), QStringLiteral("バッテリー")});
    expectWellBroken(note, QStringLiteral("安静模式和应用管控未生效：此桌面不提供哪个应用在前台的信息。"), width);
    expectWellBroken(note, QStringLiteral("「アプリ」を終了（強制）、再試行。"), width);
    expectWellBroken(title, QStringLiteral("エネルギー（推定）"), width, {QStringLiteral("（推定）")});
  }
  // A line that just fits leaves 。 to the next only with the character before it.
  expectWellBroken(note, QStringLiteral("此电脑没有电池。"), note.horizontalAdvance(QStringLiteral("此电脑没有电池")) + 0.5);
  // A katakana word wider than the line alone still breaks, and still not before ー.
  expectWellBroken(note, QStringLiteral("コンピューターコンピューター"), note.horizontalAdvance(QStringLiteral("コンピュー")));
  EXPECT_FALSE(wordsFit(note, QStringLiteral("コンピューター"), note.horizontalAdvance(QStringLiteral("コンピュー"))));
}
