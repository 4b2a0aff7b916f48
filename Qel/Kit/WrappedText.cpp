#include "Qel/Kit/WrappedText.hpp"

#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>
#include <vector>

#include "Qel/Kit/Style/Fonts.hpp"

namespace qel {

namespace {

// Chinese and Japanese run without spaces and wrap between characters.
bool wrapsBetweenCharacters(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

// What never starts a line (the long-vowel mark, small kana, closing and pausing marks) or ends
// one (opening marks).
bool neverStartsLine(char32_t c) {
  static constexpr std::u32string_view marks =
      U"ー゠〜～・、。，．：；？！‼⁇⁈⁉）］｝〕〉》」』】〙〗〟’”｠»%‰℃°々〻ゝゞヽヾ"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"｡｣､･ｰｧｨｩｪｫｬｭｮｯ)]},.:;!?";
  return marks.find(c) != std::u32string_view::npos;
}
bool neverEndsLine(char32_t c) {
  static constexpr std::u32string_view marks = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
  return marks.find(c) != std::u32string_view::npos;
}

char32_t codeBefore(const QString& s, qsizetype i) {
  if (i <= 0) return 0;
  if (i >= 2 && s[i - 1].isLowSurrogate() && s[i - 2].isHighSurrogate()) return QChar::surrogateToUcs4(s[i - 2], s[i - 1]);
  return s[i - 1].unicode();
}
char32_t codeAt(const QString& s, qsizetype i) {
  if (i >= s.size()) return 0;
  if (i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate()) return QChar::surrogateToUcs4(s[i], s[i + 1]);
  return s[i].unicode();
}

bool hasCharacterWrapping(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (wrapsBetweenCharacters(codeAt(text, i))) return true;
  return false;
}

// Whether the marks above let a line end before position `i`.
bool marksAllowBreak(const QString& s, qsizetype i) { return !neverStartsLine(codeAt(s, i)) && !neverEndsLine(codeBefore(s, i)); }

// Whether a line may end before position `i`: where Qt's line breaking allows it, but never
// inside a katakana word (a loanword such as スリープ reads as one) nor by the marks above, which
// Qt lets through.
bool mayBreakAt(const QString& s, qsizetype i) {
  return !(isKatakana(codeBefore(s, i)) && isKatakana(codeAt(s, i))) && marksAllowBreak(s, i);
}

QString trimmedEnd(QString s) {
  while (!s.isEmpty() && s.back().isSpace() && s.back() != QChar::Nbsp) s.chop(1);
  return s;
}

// How deep inside brackets each position of `line` lies.
std::vector<int> bracketDepths(const QString& line) {
  static constexpr std::u32string_view opening = U"（［｛〔〈《「『【", closing = U"）］｝〕〉》」』】";
  std::vector<int> depth(std::size_t(line.size()) + 1, 0);
  int d = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char32_t c = line[i].unicode();
    if (closing.find(c) != std::u32string_view::npos) d = std::max(d - 1, 0);
    depth[std::size_t(i)] = d;
    if (opening.find(c) != std::u32string_view::npos) ++d;
  }
  depth.back() = d;
  return depth;
}

// One line's pieces: the text between the places it may break, each with its trailing spaces. An
// aside in brackets, such as （推定）, stays whole like a word.
QStringList pieces(const QString& line) {
  QStringList out;
  const std::vector<int> depth = bracketDepths(line);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
  qsizetype from = 0;
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.size(); at = finder.toNextBoundary()) {
    if (!(finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) || !mayBreakAt(line, at) ||
        depth[std::size_t(at)] > 0)
      continue;
    out << line.mid(from, at - from);
    from = at;
  }
  out << line.mid(from);
  return out;
}

// How much of `piece`, wider than `width` on its own, starts a line: the most characters that fit
// without leaving a mark that never starts a line to the next; at least one character.
qsizetype cutOf(const QFontMetricsF& metrics, const QString& piece, double width) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece);
  qsizetype fitting = 0, first = 0;
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < piece.size(); at = finder.toNextBoundary()) {
    if (first == 0) first = at;
    if (metrics.horizontalAdvance(piece.left(at)) > width) break;
    if (marksAllowBreak(piece, at)) fitting = at;
  }
  return fitting > 0 ? fitting : first;
}

}  // namespace

double widestWord(const QFontMetricsF& metrics, const QString& text) {
  double widest = 0;
  if (hasCharacterWrapping(text)) {
    for (const QString& line : text.split(u'\n'))
      for (const QString& piece : pieces(line)) widest = std::max(widest, metrics.horizontalAdvance(trimmedEnd(piece)));
    return widest;
  }
  static const QRegularExpression space(QStringLiteral("\\s+"));
  for (const QString& word : text.split(space, Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

bool wordsFit(const QFontMetricsF& metrics, const QString& text, double width) {
  return widestWord(metrics, text) <= width;
}

QString wrapped(const QFontMetricsF& metrics, const QString& text, double width) {
  if (!hasCharacterWrapping(text)) return text;
  const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(trimmedEnd(s)) <= width; };
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n')) {
    QString line;
    for (QString piece : pieces(paragraph)) {
      if (!line.isEmpty() && fits(line + piece)) {
        line += piece;
        continue;
      }
      if (!line.isEmpty()) lines << trimmedEnd(line);
      while (!fits(piece)) {
        const qsizetype cut = cutOf(metrics, piece, width);
        if (cut <= 0 || cut >= piece.size()) break;
        lines << piece.left(cut);
        piece = piece.mid(cut);
      }
      line = piece;
    }
    lines << trimmedEnd(line);
  }
  return lines.join(u'\n');
}

int wrapFlags(const QFontMetricsF& metrics, const QString& text, double width) {
  // Text that wraps between characters comes broken from wrapped(); Qt would only break it again.
  if (hasCharacterWrapping(text)) return 0;
  return wordsFit(metrics, text, width) ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
}

double wrappedHeight(const QFontMetricsF& metrics, const QString& text, double width) {
  if (text.isEmpty()) return 0;
  return metrics.boundingRect(QRectF(0, 0, width, 1e6), wrapFlags(metrics, text, width), wrapped(metrics, text, width)).height();
}

void drawWrapped(QPainter& p, const QRectF& box, int alignment, const QString& text) {
  const QFontMetricsF metrics(p.font());
  p.drawText(box, alignment | wrapFlags(metrics, text, box.width()), wrapped(metrics, text, box.width()));
}

QString brokenBetweenParts(const QFontMetricsF& metrics, const QString& text, const QString& separator, double width) {
  if (separator.isEmpty()) return text;
  // A broken line ends in the separator's mark, so it reads as going on.
  QString end = separator;
  while (!end.isEmpty() && end.back().isSpace()) end.chop(1);
  const QStringList parts = text.split(separator);
  QString out = parts.front(), line = parts.front();
  for (qsizetype i = 1; i < parts.size(); ++i) {
    // Room for the mark too, should the line break after this part.
    const bool last = i + 1 == parts.size();
    if (metrics.horizontalAdvance(line + separator + parts[i] + (last ? QString() : end)) <= width) {
      line += separator + parts[i];
      out += separator + parts[i];
    } else {
      line = parts[i];
      out += end + u'\n' + parts[i];
    }
  }
  return out;
}

QFont shrunkToFit(double pixelSize, QFont::Weight weight, double least,
                  const std::function<bool(const QFontMetricsF&)>& fits) {
  QFont font = Fonts::text(pixelSize, weight);
  for (double size = pixelSize; size >= pixelSize * least; size -= 0.5) {
    font = Fonts::text(size, weight);
    if (fits(QFontMetricsF(font))) break;
  }
  return font;
}

}  // namespace qel
