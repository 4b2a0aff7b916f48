#pragma once
// Text made to fit a width: broken into lines at word boundaries (anywhere only when one word
// alone is wider than the width), or set a little smaller. Chinese and Japanese break between
// characters, but never inside a katakana word nor before a mark such as ー, ッ, 。 or 」.
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <functional>

class QPainter;

namespace qel {

// The width of the widest stretch of `text` a line may not break inside (a word; in Chinese and
// Japanese, a katakana word or a character with its marks): the least width it wraps in whole.
double widestWord(const QFontMetricsF& metrics, const QString& text);
// Whether every word of `text` fits `width` (in Chinese and Japanese: every stretch a line may
// not break inside).
bool wordsFit(const QFontMetricsF& metrics, const QString& text, double width);
// `text` as it is drawn in `width`: Chinese and Japanese with their line breaks put in, since
// Qt's own breaking splits katakana words and starts lines with ー; other text as it is.
QString wrapped(const QFontMetricsF& metrics, const QString& text, double width);
// The flags to draw wrapped(text) in `width` with QPainter::drawText(rect, flags, text).
int wrapFlags(const QFontMetricsF& metrics, const QString& text, double width);
// The height `text` takes wrapped in `width`.
double wrappedHeight(const QFontMetricsF& metrics, const QString& text, double width);
// Draws `text` in the painter's font, wrapped in the width of `box`.
void drawWrapped(QPainter& p, const QRectF& box, int alignment, const QString& text);

// `text`, a line of parts joined by `separator` (" · "), with a line break after each separator
// where the next part would not fit `width` on the same line: its lines break between its parts
// only, never inside one (Chinese and Japanese, which may break between any two characters,
// would otherwise split a word such as 復帰). A part wider than `width` alone is left to
// wrapFlags() to break.
QString brokenBetweenParts(const QFontMetricsF& metrics, const QString& text, const QString& separator, double width);

// The text font of `pixelSize`, or the largest smaller one down to `least` of it, for which
// `fits` holds (the smallest when none does).
QFont shrunkToFit(double pixelSize, QFont::Weight weight, double least,
                  const std::function<bool(const QFontMetricsF&)>& fits);

}  // namespace qel
