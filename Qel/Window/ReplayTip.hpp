#pragma once
// The tool tip of a button that replays the last sixty seconds (the top bar's, the overview's).
// It names the key only while the key is grabbed for the whole desktop, and follows the grab,
// which is known only after the window's views are built.
class QWidget;

namespace qel {

class ViewRegistry;

// Gives `button` the replay's tool tip now and after each change of the key, while it lives.
void followReplayTip(QWidget* button, const ViewRegistry& registry);

}  // namespace qel
