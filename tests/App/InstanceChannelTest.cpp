#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QThread>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <future>

#include "Qel/App/InstanceChannel.hpp"
#include "Qel/App/InstanceServer.hpp"
#include "Qel/Platform/Files/InstanceLock.hpp"
#include "tests/support/Descriptors.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;

namespace {

// Runs the event loop until `future` is ready, for at most thirty seconds.
template <class T>
T await(std::future<T>& future) {
  for (int i = 0; i < 6000 && future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
  return future.get();
}

}  // namespace

TEST(InstanceChannel, requestsAreExactWords) {
  EXPECT_EQ(parseInstanceRequest("show"), InstanceRequest::show);
  EXPECT_EQ(parseInstanceRequest("replay"), InstanceRequest::replay);
  EXPECT_EQ(parseInstanceRequest("replay\r"), InstanceRequest::replay);
  for (const char* bad : {"", "Replay", "replay now", " show", "quit", "replay\n"})
    EXPECT_EQ(parseInstanceRequest(bad), std::nullopt) << bad;
}

TEST(InstanceChannel, secondStartReachesTheFirstWhereItsLockSays) {
  test::TempDir dir;
  InstanceLock lock(dir / "qel.lock");
  ASSERT_TRUE(lock.acquired());
  const QString path = QString::fromStdString((dir / "qel.socket").string());
  {
    QFile stale(path);  // a crashed instance's leftover
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  InstanceServer server;
  ASSERT_TRUE(server.listen(lock)) << server.errorString().toStdString();
  EXPECT_EQ(InstanceLock::note(lock.path()), path.toStdString() + "\n");
  std::vector<InstanceRequest> heard;
  QObject::connect(&server, &InstanceServer::requested, [&](InstanceRequest r) { heard.push_back(r); });

  for (auto request : {InstanceRequest::replay, InstanceRequest::show}) {
    auto sent = std::async(std::launch::async, [&] { return sendToRunningInstance(request, lock.path()); });
    EXPECT_TRUE(await(sent));
  }
  EXPECT_EQ(heard, (std::vector<InstanceRequest>{InstanceRequest::replay, InstanceRequest::show}));

  // Nobody listening: it gives up after its patience.
  EXPECT_FALSE(sendToRunningInstance(InstanceRequest::show, dir / "none" / "qel.lock", std::chrono::milliseconds(200)));
}

namespace {

// Runs `work` with no file allowed to grow, as on a full disk: writing the note fails.
template <class F>
auto withFilesHeldAtNoSize(F work) {
  rlimit was{};
  getrlimit(RLIMIT_FSIZE, &was);
  rlimit none = was;
  none.rlim_cur = 0;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &none);
  auto result = work();
  setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, oldHandler);
  return result;
}

}  // namespace

TEST(InstanceChannel, aNoteThatCantBeWrittenLeavesTheInstanceReachableBesideItsLockOrSaysWhy) {
  test::TempDir dir;
  {
    InstanceLock lock(dir / "qel.lock");
    InstanceServer server;
    ASSERT_TRUE(withFilesHeldAtNoSize([&] { return server.listen(lock); })) << server.errorString().toStdString();
    EXPECT_EQ(InstanceLock::note(lock.path()), "");  // a second start looks beside the lock without one
    auto sent = std::async(std::launch::async, [&] { return sendToRunningInstance(InstanceRequest::show, lock.path()); });
    EXPECT_TRUE(await(sent));
  }

  // Beside a lock too deep for a socket's path only the runtime folder is left, and only a
  // note tells a second start to look there.
  const auto deep = dir / std::string(120, 'd');
  std::filesystem::create_directories(deep);
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path().string()));
  InstanceLock lock(deep / "qel.lock");
  InstanceServer server;
  const bool listening = withFilesHeldAtNoSize([&] { return server.listen(lock); });
  if (runtime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
  else qputenv("XDG_RUNTIME_DIR", runtime);
  EXPECT_FALSE(listening);
  const std::string why = server.errorString().toStdString();
  EXPECT_NE(why.find(lock.path().string()), std::string::npos) << why;
  EXPECT_NE(why.find(std::strerror(EFBIG)), std::string::npos) << why;
}

namespace {

sockaddr_un socketAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), std::min(path.size(), sizeof address.sun_path - 1));
  return address;
}

void useAllDescriptors() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// The body of a child that holds up to `count` connections to `path` that never say anything,
// making new ones as the server lets them go. Only system calls: it is a fork of a threaded test.
[[noreturn]] void floodWithIdleConnections(const std::string& path, int count) {
  useAllDescriptors();
  const sockaddr_un address = socketAddress(path);
  std::vector<pollfd> held(std::size_t(count), pollfd{-1, POLLIN, 0});
  for (;;) {
    for (auto& h : held)
      if (h.fd < 0) {
        h.fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (h.fd >= 0 && connect(h.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
          close(h.fd);
          h.fd = -1;
          break;  // the queue to be let in is full: later
        }
      }
    poll(held.data(), held.size(), 5);
    char byte;
    for (auto& h : held)
      if (h.fd >= 0 && (h.revents & (POLLIN | POLLHUP | POLLERR)) && recv(h.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
        close(h.fd);
        h.fd = -1;
      }
  }
}

// The body of a child that asks as a second start does: connect, say the request, read the
// answer, again while it goes unanswered. Exits 0 on "ok".
[[noreturn]] void askAsASecondStart(const std::string& path, const char* line) {
  useAllDescriptors();  // the parent's, copied, are all taken
  const sockaddr_un address = socketAddress(path);
  for (int tries = 0; tries < 300; ++tries) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(fd, line, std::strlen(line), MSG_NOSIGNAL) == ssize_t(std::strlen(line))) {
      pollfd answer{fd, POLLIN, 0};
      char reply[8] = {};
      if (poll(&answer, 1, 3000) == 1 && recv(fd, reply, sizeof reply - 1, 0) > 0) _exit(std::strcmp(reply, "ok\n") == 0 ? 0 : 1);
    }
    if (fd >= 0) close(fd);
    usleep(50 * 1000);
  }
  _exit(2);
}

}  // namespace

// Anyone of the user's can connect to the channel. Thousands of connections that say nothing
// take no more than a few descriptors of the program, and a second start's request still gets
// through, even once the program has no descriptor left at all.
TEST(InstanceChannel, aFloodOfIdleConnectionsLeavesTheProgramItsDescriptorsAndLetsARequestThrough) {
  test::TempDir dir;
  InstanceLock lock(dir / "qel.lock");
  InstanceServer server;
  ASSERT_TRUE(server.listen(lock)) << server.errorString().toStdString();
  std::vector<InstanceRequest> heard;
  QObject::connect(&server, &InstanceServer::requested, [&](InstanceRequest r) { heard.push_back(r); });
  const std::string path = (dir / "qel.socket").string();
  const auto runLoop = [](std::chrono::milliseconds d) {
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < d.count();) {
      if (!t.isValid()) t.start();
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  };

  rlimit was{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
  const pid_t flood = fork();
  if (flood == 0) floodWithIdleConnections(path, 3000);
  ASSERT_GT(flood, 0);
  rlimit few = was;
  few.rlim_cur = rlim_t(test::highestOpenDescriptor() + 1 + 200);
  setrlimit(RLIMIT_NOFILE, &few);

  runLoop(std::chrono::milliseconds(1500));
  // The rest of the program takes every descriptor left: nearly all it had.
  const std::vector<int> taken = test::takeEveryDescriptor();
  const pid_t asking = fork();
  if (asking == 0) askAsASecondStart(path, "replay\n");
  int status = -1;
  for (int i = 0; i < 4000 && waitpid(asking, &status, WNOHANG) == 0; ++i) runLoop(std::chrono::milliseconds(5));

  kill(flood, SIGKILL);
  waitpid(flood, nullptr, 0);
  if (waitpid(asking, nullptr, WNOHANG) == 0) {
    kill(asking, SIGKILL);
    waitpid(asking, nullptr, 0);
  }
  for (const int fd : taken) close(fd);
  setrlimit(RLIMIT_NOFILE, &was);

  EXPECT_GE(taken.size(), 200u - InstanceServer::kMaxClients - 2) << "the connections took the program's descriptors";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the request did not get through: " << status;
  EXPECT_EQ(heard, std::vector<InstanceRequest>{InstanceRequest::replay});
}
