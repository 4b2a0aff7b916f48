#include "Qel/Kit/Widgets/PlainToolTip.hpp"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace qel {

namespace {

// A run of text without a space longer than a tip's line (a path, a hostile name) would make
// the tip as wide as the run, past the screen, and hide what follows it.
constexpr qsizetype kLongRun = 80;   // characters, about a line of a tip: longer, the run may break
constexpr qsizetype kPiece = 24;     // at most this many characters between two of its breaks
constexpr qsizetype kLongest = 256;  // longer than this, it keeps only its ends
constexpr qsizetype kEnd = 120;      // the characters kept at each end

const QChar kBreak(0x200B);  // a break that shows nothing

QStringList characters(const QString& run) {
  QStringList out;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, run);
  for (qsizetype from = 0, to = finder.toNextBoundary(); to > 0; from = to, to = finder.toNextBoundary())
    out.push_back(run.mid(from, to - from));
  return out;
}

// `run` as a tip holds it: broken after its slashes and every kPiece characters, and one too long
// for the screen to hold in full cut to its two ends around an ellipsis.
QString fitted(const QString& run) {
  QStringList chars = characters(run);
  if (chars.size() <= kLongRun) return run;
  if (chars.size() > kLongest) chars = chars.mid(0, kEnd) + QStringList{QStringLiteral("…")} + chars.mid(chars.size() - kEnd);
  QString out;
  qsizetype since = 0;
  for (const QString& c : chars) {
    if (since == kPiece) {
      out += kBreak;
      since = 0;
    }
    out += c;
    ++since;
    if (c == QLatin1String("/")) {
      out += kBreak;
      since = 0;
    }
  }
  return out;
}

}  // namespace

QString plainToolTip(const QString& text) {
  if (text.isEmpty()) return {};
  QString lines, run;
  for (const QChar c : text) {
    if (!c.isSpace()) {
      run += c;
      continue;
    }
    lines += fitted(run) + c;
    run.clear();
  }
  lines += fitted(run);
  QString escaped = lines.toHtmlEscaped();
  escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return QStringLiteral("<qt>") + escaped + QStringLiteral("</qt>");
}

}  // namespace qel
