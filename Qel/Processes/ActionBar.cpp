#include "Qel/Processes/ActionBar.hpp"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

#include "Qel/Kit/Buttons/TextButton.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/QtString.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Platform/Desktop/SessionProcesses.hpp"
#include "Qel/Processes/SelectionEndButton.hpp"
#include "Qel/Store/Parts/ProcessActions.hpp"
#include "Qel/Store/Parts/ProcessBrowsing.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

SelectionCounts selectionCounts(const std::vector<ProcInfo>& procs, const std::set<std::int32_t>& selection) {
  SelectionCounts c;
  for (const auto& p : procs) {
    if (!selection.count(p.pid)) continue;
    ++c.chosen;
    // The desktop's own programs end the session with them: skipped as the system's are.
    if (p.isSystem || isSessionProcess(p.path, p.name))
      ++c.skipped;
    else
      c.endable.push_back(p.pid);
  }
  return c;
}

ActionBar::ActionBar(const ProcessState& processes, const NavigationState& navigation, ProcessBrowsing& browsing,
                     ProcessActions& actions, QWidget* parent)
    : QWidget(parent), processes_(processes), navigation_(navigation), browsing_(browsing), actions_(actions) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(Space::xxl, Space::m, Space::m, Space::m);
  row->setSpacing(Space::card);
  auto* column = new QVBoxLayout();
  column->setSpacing(Space::hair);  // as tallestWithin reckons
  count_ = new PlainLabel({}, Type::body, QFont::DemiBold, Palette::primaryText(), this);
  note_ = new PlainLabel({}, Type::footnote, QFont::Normal, Palette::tertiaryText(), this);
  // Where the bar is narrower than its words (a long language in a small window), its lines
  // wrap and it grows taller; the buttons keep their words whole.
  count_->setWordWrap(true);
  note_->setWordWrap(true);
  column->addWidget(count_);
  column->addWidget(note_);
  row->addLayout(column);
  cancel_ = new TextButton(qs(L("Cancel")), Fonts::text(Type::body, QFont::Medium), this);
  end_ = new SelectionEndButton(this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  end_->setObjectName(QStringLiteral("endButton"));
  for (QWidget* button : {static_cast<QWidget*>(cancel_), static_cast<QWidget*>(end_)})
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addWidget(cancel_);
  row->addWidget(end_);
  connect(cancel_, &QAbstractButton::clicked, this, [this] { browsing_.setSelection({}); });
  connect(end_, &QAbstractButton::clicked, this, [this] {
    const SelectionCounts c = selectionCounts(processes_.procs(), processes_.selection());
    if (!c.endable.empty()) actions_.quit(c.endable, false);
  });
  Palette::followAppearance(this);
  refresh();
}

ActionBar::Words ActionBar::wordsFor(long long chosen, long long endable, long long skipped) {
  return {qs(Ln("%n selected", chosen)),
          skipped < 1 ? qs(L("Unsaved changes may be lost")) : qs(Ln("%n system processes will be skipped", skipped)),
          qs(Ln("End %n processes", endable))};
}

namespace {

int lineWidth(const QFont& font, const QString& text) {
  return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

}  // namespace

bool ActionBar::refresh() {
  const SelectionCounts c = selectionCounts(processes_.procs(), processes_.selection());
  chosen_ = c.chosen;
  const Words words = wordsFor(c.chosen, static_cast<long long>(c.endable.size()), c.skipped);
  const bool changed = count_->text() != words.count || note_->text() != words.note || end_->text() != words.end;
  if (count_->text() != words.count) count_->setText(words.count);
  if (note_->text() != words.note) note_->setText(words.note);
  if (end_->text() != words.end) {
    end_->setText(words.end);
    end_->updateGeometry();
  }
  end_->setEnabled(!c.endable.empty());
  cancel_->setColor(accentText(navigation_.page()));
  return changed;
}

QSize ActionBar::sizeWithin(int most) const {
  const QMargins margins = layout()->contentsMargins();
  const int spacing = static_cast<const QHBoxLayout*>(layout())->spacing();
  const int words = std::max(lineWidth(count_->font(), count_->text()), lineWidth(note_->font(), note_->text()));
  const int natural = margins.left() + words + spacing + cancel_->sizeHint().width() + spacing +
                      end_->sizeHint().width() + margins.right();
  const int width = std::max(std::min(natural, most), layout()->minimumSize().width());
  return {width, layout()->heightForWidth(width)};
}

// Its lines wrapped as its labels wrap them, in the width its buttons leave them, with either
// note and its counts in each plural form a language may use at as many digits (1, 2 and 8; 81,
// 82 and 88): a selection that changes in kind or size moves nothing else.
int ActionBar::tallestWithin(int most) const {
  const QMargins margins = layout()->contentsMargins();
  const int spacing = static_cast<const QHBoxLayout*>(layout())->spacing();
  const auto height = [](const QLabel* label, int width, const QString& text) {
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
        .height();
  };
  const long long eights = std::stoll(std::string(std::to_string(chosen_).size(), '8'));
  const int aside = margins.left() + spacing + cancel_->sizeHint().width() + spacing + margins.right();
  int tallest = cancel_->sizeHint().height();
  for (const long long n : {eights - 7, eights - 6, eights}) {
    const QSize end = SelectionEndButton::sizeFor(wordsFor(n, n, 0).end);
    const int room = most - aside - end.width();
    for (const long long skipped : {0LL, n}) {
      const Words words = wordsFor(n, n, skipped);
      const int natural = std::max(lineWidth(count_->font(), words.count), lineWidth(note_->font(), words.note));
      const int column = std::max(1, std::min(natural, room));
      const int text = height(count_, column, words.count) + Space::hair + height(note_, column, words.note);
      tallest = std::max({tallest, text, end.height()});
    }
  }
  return margins.top() + tallest + margins.bottom();
}

void ActionBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The bar's shadow falls within its own margin (the table leaves room for it).
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // A capsule; grown taller by wrapped lines, it keeps the ends it has at its natural width.
  const double r = std::min(box.height(), double(sizeWithin(QWIDGETSIZE_MAX).height())) / 2;
  const QColor fill = Palette::withAlpha(Palette::selectionBarGround().resolve(), 0.94);
  p.setPen(QPen(Palette::adaptiveOpacity(0.14, 0.14).resolve(), 0.5));
  p.setBrush(fill);
  p.drawRoundedRect(box, r, r);
}

}  // namespace qel
