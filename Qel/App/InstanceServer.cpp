#include "Qel/App/InstanceServer.hpp"

#include <QStringList>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Qel/Platform/Files/InstanceLock.hpp"

namespace qel {
namespace {

constexpr int kAcceptsPerTurn = 64;  // the loop's other work goes on under a flood
constexpr auto kIdleCheck = std::chrono::milliseconds(250);
constexpr auto kOutOfDescriptorsPause = std::chrono::milliseconds(100);

int openReserve() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

QString why(const QString& what) { return what + ": " + QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {
  idleCheck_.setInterval(kIdleCheck);
  connect(&idleCheck_, &QTimer::timeout, this, &InstanceServer::letGoOfTheIdle);
}

InstanceServer::~InstanceServer() { close(); }

void InstanceServer::close() {
  for (Client& client : clients_) {  // requests not heard: the server goes
    client.readable.reset();
    ::close(client.fd);
  }
  clients_.clear();
  idleCheck_.stop();
  acceptable_.reset();
  if (listening_ >= 0) {
    ::close(listening_);
    ::unlink(path_.toLocal8Bit().constData());  // still the lock holder's: no one else listens there
  }
  if (reserve_ >= 0) ::close(reserve_);
  listening_ = reserve_ = -1;
}

bool InstanceServer::listen(const QString& path) {
  close();
  error_.clear();
  const QByteArray name = path.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (std::size_t(name.size()) >= sizeof address.sun_path) {
    error_ = path + ": " + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    return false;
  }
  std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
  // Only the lock holder gets here, so a socket file at `path` is a dead instance's.
  ::unlink(name.constData());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error_ = why(path);
    return false;
  }
  // The socket file is made with the mode of the socket: the user's alone from the start.
  ::fchmod(fd, 0600);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    error_ = why(path);
    ::close(fd);
    return false;
  }
  listening_ = fd;
  reserve_ = openReserve();
  path_ = path;
  acceptable_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(acceptable_.get(), &QSocketNotifier::activated, this, &InstanceServer::acceptWaiting);
  return true;
}

bool InstanceServer::listen(InstanceLock& lock) {
  QStringList failures;
  const auto paths = instanceSocketPaths(lock.path());
  for (const QString& path : paths) {
    if (!listen(path)) {
      failures << error_;
      continue;
    }
    if (lock.setNote(path.toStdString() + '\n')) return true;
    const int cause = errno;
    // Without a note a second start looks beside the lock, so there an empty one will do.
    if (path == paths.front() && InstanceLock::note(lock.path()).empty()) return true;
    close();
    failures << QString::fromStdString("can't note " + path.toStdString() + " in " + lock.path().string() + ": " +
                                       std::strerror(cause));
  }
  error_ = failures.join("; ");
  return false;
}

void InstanceServer::acceptWaiting() {
  for (int i = 0; i < kAcceptsPerTurn && listening_ >= 0; ++i) {
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      take(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EMFILE || errno == ENFILE) {
      // Out of descriptors: the connections held give theirs back first, the one waiting
      // longest first; with none held, the reserve lets the newcomer in.
      if (!clients_.empty()) {
        drop(clients_.begin());
        continue;
      }
      acceptWithReserve();
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      pauseAccepting();  // a fault of the moment; the door stays open
    }
    return;
  }
}

void InstanceServer::acceptWithReserve() {
  if (reserve_ < 0) reserve_ = openReserve();
  if (reserve_ < 0) return pauseAccepting();
  ::close(reserve_);
  reserve_ = -1;
  if (const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); fd >= 0) {
    Client client{.fd = fd};
    readFrom(client);
    finish(std::move(client));  // no room to let it wait
  }
  reserve_ = openReserve();
  pauseAccepting();
}

void InstanceServer::pauseAccepting() {
  if (!acceptable_) return;
  acceptable_->setEnabled(false);
  QTimer::singleShot(kOutOfDescriptorsPause, this, [this] {
    if (acceptable_) acceptable_->setEnabled(true);
  });
}

void InstanceServer::take(int fd) {
  Client client{.fd = fd, .since = std::chrono::steady_clock::now()};
  // A second start says its request as it connects.
  if (readFrom(client)) return finish(std::move(client));
  if (int(clients_.size()) >= kMaxClients) drop(clients_.begin());
  clients_.push_back(std::move(client));
  const auto it = std::prev(clients_.end());
  it->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(it->readable.get(), &QSocketNotifier::activated, this, [this, it] {
    if (readFrom(*it)) drop(it);
  });
  if (!idleCheck_.isActive()) idleCheck_.start();
}

bool InstanceServer::readFrom(Client& client) {
  if (client.done) return true;
  char buffer[kMaxRequestLine + 2];
  for (;;) {
    const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    if (n <= 0) break;  // ended or failed: nothing to answer
    client.line.append(buffer, std::size_t(n));
    const auto end = client.line.find('\n');
    if (end == std::string::npos && client.line.size() <= kMaxRequestLine) continue;
    if (end == std::string::npos || end > kMaxRequestLine) break;
    // One request per connection; what follows its line is not read.
    client.request = parseInstanceRequest(std::string_view(client.line).substr(0, end));
    const std::string_view answer = client.request ? "ok\n" : "unknown\n";
    [[maybe_unused]] const ssize_t sent = ::send(client.fd, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    break;
  }
  client.done = true;
  return true;
}

void InstanceServer::finish(Client client) {
  ::close(client.fd);
  if (client.request) emit requested(*client.request);
}

void InstanceServer::drop(Clients::iterator client) {
  // Its notifier may be what called: it goes once the loop is back.
  if (QSocketNotifier* readable = client->readable.release()) {
    readable->setEnabled(false);
    readable->deleteLater();
  }
  readFrom(*client);  // its line may be there although the loop has not seen it yet
  Client gone = std::move(*client);
  clients_.erase(client);
  if (clients_.empty()) idleCheck_.stop();
  finish(std::move(gone));
}

void InstanceServer::letGoOfTheIdle() {
  const auto cutoff = std::chrono::steady_clock::now() - kInstanceTimeout;
  while (!clients_.empty() && clients_.front().since <= cutoff) drop(clients_.begin());
}

}  // namespace qel
