#pragma once
// Where a second start of the program finds the first: a local socket that takes one request
// line per connection and answers it. Anyone of the user's may connect, so a flood of
// connections that say nothing must neither take the program's descriptors nor shut the door:
// it holds a few connections at a time (the one waiting longest goes when another comes), serves
// a request as soon as its line is there, and keeps one descriptor in reserve to take a
// connection when the program has none left.
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "Qel/App/InstanceChannel.hpp"

namespace qel {

class InstanceLock;

class InstanceServer : public QObject {
  Q_OBJECT

 public:
  // Connections held at once; a second start says its line at once, so more are a flood.
  static constexpr int kMaxClients = 16;

  explicit InstanceServer(QObject* parent = nullptr);
  ~InstanceServer() override;
  InstanceServer(const InstanceServer&) = delete;
  InstanceServer& operator=(const InstanceServer&) = delete;

  // Starts listening at `path` (replacing a stale socket there); false when it can't.
  bool listen(const QString& path);
  // Listens at the first of instanceSocketPaths() of the held `lock` that works, and notes it
  // in the lock file; false when none does.
  bool listen(InstanceLock& lock);
  // Why the last listen failed: each place tried, and what went wrong there.
  QString errorString() const { return error_; }

 signals:
  void requested(qel::InstanceRequest request);

 private:
  struct Client {
    int fd = -1;
    std::chrono::steady_clock::time_point since;
    std::string line;
    bool done = false;                        // answered, ended, or said too much
    std::optional<InstanceRequest> request;  // answered, heard once the connection is let go
    std::unique_ptr<QSocketNotifier> readable;
  };
  using Clients = std::list<Client>;

  void close();
  void acceptWaiting();
  // Takes a new connection: its request is served now if it is there, else it waits its turn.
  void take(int fd);
  // Reads what `client` sent and answers a whole request line; true when it is done with
  // (answered, ended, or saying too much).
  bool readFrom(Client& client);
  // Lets the client go; the request it made is heard then.
  void finish(Client client);
  // Lets a held client go, after a last look at what it sent.
  void drop(Clients::iterator client);
  void letGoOfTheIdle();
  // The reserve: the last descriptor in hand lets one more connection in to be served or closed.
  void acceptWithReserve();
  void pauseAccepting();

  int listening_ = -1;
  int reserve_ = -1;
  QString path_;
  std::unique_ptr<QSocketNotifier> acceptable_;
  Clients clients_;  // oldest first
  QTimer idleCheck_;  // runs only while connections wait
  QString error_;
};

}  // namespace qel
