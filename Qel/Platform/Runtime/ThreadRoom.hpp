#pragma once
// Threads the program does not start itself (Qt's reader of the X server, its D-Bus thread,
// its pool) are lost for good when the system refuses them, and Qt then waits for ever on work
// they never do. Once asked for, a start of such a thread waits for room instead of failing,
// and a quit signal still ends the program meanwhile. The program's own threads (startThread)
// still fail at once: they wait better where they are.
namespace qel {

// Call once, before the threads to wait for are started; for the desktop program.
void waitForRoomToStartThreads();

}  // namespace qel
