#pragma once
// Qt starts threads of its own (its reader of the display, its pool) and can't take a refusal
// back: a Qt that lost one waits for ever on work it never does. The desktop program hears Qt's
// word for a refused start and, rather than run half-started, starts again once there is room.
namespace qel {

// From now on, notes Qt's word for a refused start; Qt's messages go on as before.
void hearRefusedQtThreads();
// Whether Qt said it could not start a thread since.
bool qtThreadRefused();
// Waits for room and runs the program again from the start with `argv`; says so and ends when
// no room comes. Nothing of the run is left to save: it is called before the store exists.
[[noreturn]] void startAgainWithRoom(char** argv);

}  // namespace qel
