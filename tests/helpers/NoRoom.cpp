// A child process for the tests of a machine out of processes: the kernel refuses every new
// thread or process to it (RLIMIT_NPROC of 1; root, for whom the limit does not hold, becomes
// nobody first).
//   run PROGRAM ARGS...  runs the program so
//   run-for SECONDS PROGRAM ARGS...
//                        runs it so, and gives it room again after SECONDS
//   paint                keeps Qt's pool as the program does at its start, then, without room,
//                        paints a shape large enough for Qt to share out among the pool
// Exits 77 when the limit can't be set up here.
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Qel/App/PoolThreads.hpp"

namespace {

constexpr int kCantHere = 77;

bool becomeOrdinary() {
  return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0);
}

bool leaveNoRoom() {
  if (!becomeOrdinary()) return false;
  rlimit none{};
  ::getrlimit(RLIMIT_NPROC, &none);
  none.rlim_cur = 1;  // the hard limit stays: a test may give room again
  return ::setrlimit(RLIMIT_NPROC, &none) == 0;
}

// A process of the same user, made while there is room, that gives `pid` room again later.
bool giveRoomLater(pid_t pid, int seconds) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {  // left to the system to reap
      ::sleep(unsigned(seconds));
      rlimit room{};
      ::prlimit(pid, RLIMIT_NPROC, nullptr, &room);
      room.rlim_cur = room.rlim_max;
      ::prlimit(pid, RLIMIT_NPROC, &room, nullptr);
    }
    ::_exit(0);
  }
  return ::waitpid(child, nullptr, 0) == child;
}

int run(char** argv, int roomAfter = -1) {
  if (roomAfter >= 0 && !(becomeOrdinary() && giveRoomLater(::getpid(), roomAfter))) return kCantHere;
  if (!leaveNoRoom()) return kCantHere;
  // Finding leaks at the end takes a thread of its own.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  ::setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
  ::execv(argv[0], argv);
  std::fprintf(stderr, "can't run %s: %s\n", argv[0], std::strerror(errno));
  return errno == EACCES ? kCantHere : 127;
}

int paint() {
  qel::keepPoolThreads(*QThreadPool::globalInstance(), std::chrono::seconds(2));
  if (!leaveNoRoom()) return kCantHere;
  ::alarm(10);  // a painter that waits for a lost share of its fill waits for ever
  QImage image(1600, 1600, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(0, 0, 255, 128));
  p.end();
  // Room again, for the leak check at the end takes a thread of its own.
  rlimit room{};
  ::getrlimit(RLIMIT_NPROC, &room);
  room.rlim_cur = room.rlim_max;
  ::setrlimit(RLIMIT_NPROC, &room);
  return image.pixelColor(800, 800).blue() == 255 && image.pixelColor(800, 800).red() < 255 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "run") == 0) return run(argv + 2);
  if (argc >= 4 && std::strcmp(argv[1], "run-for") == 0) return run(argv + 3, std::atoi(argv[2]));
  if (argc == 2 && std::strcmp(argv[1], "paint") == 0) return paint();
  std::fputs("usage: qel_no_room run PROGRAM ARGS... | run-for SECONDS PROGRAM ARGS... | paint\n", stderr);
  return 2;
}
