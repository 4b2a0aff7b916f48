#pragma once
// The wheel scrolls and sets nothing on its way. Turned over a slider, a pop-up or another
// control that the wheel would change, it goes on to the view around the control, which
// scrolls, unless the control has the keyboard focus: scrolling a settings tab never moves a
// threshold or switches the language.
namespace qel::WheelScrolls {

// Installs the rule on the application; harmless when called again.
void start();

}  // namespace qel::WheelScrolls
