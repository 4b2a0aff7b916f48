#include "Qel/Processes/ProcessNoteView.hpp"

#include <QPainter>
#include <QVBoxLayout>

#include <optional>

#include "Qel/Kit/Buttons/TextButton.hpp"
#include "Qel/Kit/PageMeta.hpp"
#include "Qel/Kit/QtString.hpp"
#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Style/Palette.hpp"
#include "Qel/Kit/Style/Spacing.hpp"
#include "Qel/Kit/Style/TypeScale.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Platform/Desktop/AppKeyName.hpp"
#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Proc/ProcPidCmdline.hpp"
#include "Qel/Processes/Glossary.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
ProcessNoteView::ProcessNoteView(const ProcessState& processes, const ProcInfo& proc, Open open, QWidget* parent)
    : QWidget(parent), open_(std::move(open)) {
  const std::string appName = isAppKey(proc.appKey) ? appKeyName(processes.apps(), proc.appKey) : std::string();
  // What kind of helper a process is, the sampler leaves to the one view that tells it.
  ProcInfo shown = proc;
  if (shown.childType.empty() && shown.startTime != 0)
    shown.childType = readChildType(SysRoot{}, proc.pid, proc.startTime);
  const ProcNote note = Glossary::describe(shown, appName);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(Space::l, Space::ml, Space::l, Space::ml);
  column->setSpacing(Space::xs);
  column->addWidget(
      new PlainLabel(qs(L("What is this")), Type::footnote, QFont::Normal, Palette::tertiaryText(), this));
  auto* summary = new PlainLabel(qs(note.summary), Type::body, QFont::Normal, Palette::primaryText(), this);
  auto* advice = new PlainLabel(qs(note.advice), Type::body, QFont::Normal, Palette::secondaryText(), this);
  summary->setObjectName(QStringLiteral("summary"));
  advice->setObjectName(QStringLiteral("advice"));
  for (PlainLabel* text : {summary, advice}) {
    text->setWordWrap(true);
    column->addWidget(text);
  }
  // The web look-up; none when the glossary knows the process or no address can be formed.
  if (const auto url = note.known ? std::nullopt : Glossary::searchURL(proc)) {
    auto* button =
        new TextButton(qs(L("Look up this process online")), Fonts::text(Type::body, QFont::Medium), this);
    button->setObjectName(QStringLiteral("lookUpButton"));
    button->setColor(accentText(Page::cpu));
    column->addSpacing(Space::xxs);
    column->addWidget(button, 0, Qt::AlignLeft);
    connect(button, &QAbstractButton::clicked, this, [this, url = *url] {
      if (open_) open_(url);
    });
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  Palette::followAppearance(this);
}

void ProcessNoteView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Palette::adaptiveOpacity(0.045, 0.045).resolve());
  p.drawRoundedRect(QRectF(rect()), Radius::cardSmall, Radius::cardSmall);
}

}  // namespace qel
