#pragma once
// Every filter that sees all of the application's events, in the order they act. Qt asks the
// filter installed last first, so `installEventFilters` installs them from the last to act to
// the first, once, before any window exists.
//
// A filter that lives only while something is on show is installed then, so it acts before all
// of these, the newest first (each goes with its owner):
//   - the tray panel's (MenuBar, while the panel is open): a press in another of the program's
//     windows closes the panel and still acts there;
//   - a report sheet's (ReportSheet, while the sheet lives): Return in its window presses its
//     default button;
//   - a list's hold (ListEngagement, while the pointer is over a list): the pointer's moves;
//   - the Network page's wheel (WheelToHorizontal, while the page lives): a vertical turn over
//     the apps' columns scrolls them sideways.
// Then, for the whole run:
//   1. FocusWatch: whether the keyboard or the pointer moved last, for the focus rings. It
//      watches and takes nothing, first, so it sees every press and focus change;
//   2. the toast's press watch: the control pressed last, whose row the toast keeps clear of;
//   3. the tips' click-through: a press on a tool tip goes on to the widget beneath it;
//   4. no mnemonics: no button answers an Alt+letter;
//   5. WheelScrolls: a turn over a slider or pop-up that hasn't the focus scrolls the view
//      around it instead;
//   6. the commands: Ctrl+Q quits from a dialog over the window too.
// The X server's own events, before Qt makes them events of a widget, go to two native filters
// instead: the desktop's (QtDesktop: which window is in front) and the replay key's (HotKey).
class QCoreApplication;

namespace qel {

class AppCommands;

void installEventFilters(QCoreApplication& app, AppCommands& commands);

}  // namespace qel
