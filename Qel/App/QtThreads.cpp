#include "Qel/App/QtThreads.hpp"

#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Qel/Platform/Runtime/ThreadRoom.hpp"

namespace qel {
namespace {

std::atomic<bool> gRefused{false};
QtMessageHandler gPassOn = nullptr;

void hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QThread::start: Thread creation error"))) gRefused = true;
  if (gPassOn) gPassOn(type, context, message);
}

void say(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

void hearRefusedQtThreads() {
  if (gPassOn) return;
  gPassOn = qInstallMessageHandler(&hear);
}

bool qtThreadRefused() { return gRefused; }

void startAgainWithRoom(char** argv) {
  say("qel: the system refused a thread the desktop program needs; starting again once there is room");
  if (awaitThreadRoom(kThreadRoomPatience, say)) {
    // The instance lock and every other file are closed on exec, so the new start takes them anew.
    ::execv("/proc/self/exe", argv);
    say(std::string("qel: can't start again: ") + std::strerror(errno));
  } else {
    say("qel: no room for a thread came; Qel ends. Start it again once fewer processes run.");
  }
  std::fflush(stderr);
  // Qt's pool would wait for ever for the threads it lost, so no destructor runs.
  ::_exit(1);
}

}  // namespace qel
