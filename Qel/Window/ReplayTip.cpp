#include "Qel/Window/ReplayTip.hpp"

#include <QWidget>

#include "Qel/Kit/Widgets/PlainToolTip.hpp"
#include "Qel/Text/Loc.hpp"
#include "Qel/Window/ViewRegistry.hpp"

namespace qel {

void followReplayTip(QWidget* button, const ViewRegistry& registry) {
  auto tip = [button, &registry] {
    const std::string text = registry.replayKeyHeld() ? L("What just happened: replay the last 60 seconds (Ctrl+Alt+E)")
                                                      : L("What just happened: replay the last 60 seconds");
    button->setToolTip(plainToolTip(QString::fromStdString(text)));
  };
  tip();
  registry.followReplayKey(button, tip);
}

}  // namespace qel
