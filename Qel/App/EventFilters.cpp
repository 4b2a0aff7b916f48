#include "Qel/App/EventFilters.hpp"

#include <QCoreApplication>

#include "Qel/App/AppCommands.hpp"
#include "Qel/Kit/FocusWatch.hpp"
#include "Qel/Kit/Scrollers/WheelScrolls.hpp"
#include "Qel/Kit/Widgets/ClickThroughTips.hpp"
#include "Qel/Kit/Widgets/NoMnemonics.hpp"
#include "Qel/Window/Toast.hpp"

namespace qel {

void installEventFilters(QCoreApplication& app, AppCommands& commands) {
  app.installEventFilter(&commands);
  WheelScrolls::start();
  refuseButtonMnemonics(app);
  letClicksThroughTips(app);
  Toast::watchPresses();
  FocusWatch::get();
}

}  // namespace qel
