#include "Qel/App/InstanceChannel.hpp"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include <cstdio>

#include "Qel/Platform/Files/InstanceLock.hpp"

namespace qel {

namespace {

QString besideLock(const std::filesystem::path& lockFile) {
  return QString::fromStdString((lockFile.parent_path() / "qel.socket").string());
}

}  // namespace

std::string_view requestWord(InstanceRequest request) {
  switch (request) {
    case InstanceRequest::show: return "show";
    case InstanceRequest::replay: return "replay";
  }
  return "show";
}

std::optional<InstanceRequest> parseInstanceRequest(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  for (auto r : {InstanceRequest::show, InstanceRequest::replay})
    if (line == requestWord(r)) return r;
  return std::nullopt;
}

std::vector<QString> instanceSocketPaths(const std::filesystem::path& lockFile) {
  std::vector<QString> paths{besideLock(lockFile)};
  if (const auto run = InstanceLock::runtimeFolder()) {
    // Named after the lock, so instances of other data folders keep sockets of their own.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : lockFile.string()) hash = (hash ^ c) * 1099511628211ull;
    char name[40];
    std::snprintf(name, sizeof name, "qel-%016llx.socket", static_cast<unsigned long long>(hash));
    const QString path = QString::fromStdString((*run / name).string());
    if (path != paths.front()) paths.push_back(path);
  }
  return paths;
}

bool sendToRunningInstance(InstanceRequest request, const std::filesystem::path& lockFile,
                           std::chrono::milliseconds patience) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const std::string note = InstanceLock::note(lockFile);
    const QString noted = QString::fromStdString(note.substr(0, note.find('\n')));
    QLocalSocket socket;
    socket.connectToServer(noted.startsWith(u'/') ? noted : besideLock(lockFile));
    if (socket.waitForConnected(1000)) {
      const QByteArray line = QByteArray(requestWord(request).data(), qsizetype(requestWord(request).size())) + '\n';
      socket.write(line);
      const int timeout = int(kInstanceTimeout.count());
      if (socket.waitForBytesWritten(timeout)) {
        while (!socket.canReadLine() && socket.waitForReadyRead(timeout)) {}
        const QByteArray answer = socket.readLine(kMaxRequestLine).trimmed();
        if (!answer.isEmpty()) return answer == "ok";
      }
      // Let go unanswered (a crowded instance lets the connections that wait longest go): again.
    }
    if (waited.elapsed() >= patience.count()) return false;
    QThread::msleep(100);
  }
}

}  // namespace qel
