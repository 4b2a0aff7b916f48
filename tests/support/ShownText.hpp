#pragma once
// What Qt shows of a text: a tool tip, and a label in the automatic format, take anything that
// looks like markup for markup. And which texts a view shows in its labels and buttons, and the
// labels and buttons that show them.
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QTextDocumentFragment>

#include <vector>

namespace qel::test {

// The words a tool tip given `tip` shows.
inline QString shownToolTip(const QString& tip) {
  return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// Whether `label` shows its text as written, markup and all.
inline bool showsAsWritten(const QLabel& label) {
  return label.textFormat() == Qt::PlainText ||
         (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// The texts of the labels inside `root` that show with it, in the order the labels were made.
inline std::vector<QString> shownLabels(const QWidget& root) {
  std::vector<QString> out;
  for (const auto* label : root.findChildren<QLabel*>())
    if (label->isVisibleTo(&root)) out.push_back(label->text());
  return out;
}

// The label inside `root` that shows `text` with it; null when none does.
inline QLabel* labelShowing(const QWidget& root, const QString& text) {
  for (auto* label : root.findChildren<QLabel*>())
    if (label->text() == text && label->isVisibleTo(&root)) return label;
  return nullptr;
}

// The label inside `root` that shows a text beginning with `start`; null when none does.
inline QLabel* labelStartingWith(const QWidget& root, const QString& start) {
  for (auto* label : root.findChildren<QLabel*>())
    if (label->text().startsWith(start) && label->isVisibleTo(&root)) return label;
  return nullptr;
}

// The buttons inside `root` that read `text`, or that a screen reader names so, in the order they
// were made; the first of them, null when none does.
inline std::vector<QAbstractButton*> buttonsReading(const QWidget& root, const QString& text) {
  std::vector<QAbstractButton*> out;
  for (auto* button : root.findChildren<QAbstractButton*>())
    if (button->text() == text || button->accessibleName() == text) out.push_back(button);
  return out;
}
inline QAbstractButton* buttonReading(const QWidget& root, const QString& text) {
  const auto all = buttonsReading(root, text);
  return all.empty() ? nullptr : all.front();
}

// The button inside `root` whose tool tip reads `tip`, as a user finds a button that shows only a
// symbol; null when none does.
inline QAbstractButton* buttonTipped(const QWidget& root, const QString& tip) {
  for (auto* button : root.findChildren<QAbstractButton*>())
    if (shownToolTip(button->toolTip()) == tip) return button;
  return nullptr;
}

}  // namespace qel::test
