#pragma once
// The symbolic pictures a StatusNotifierItem host loads by name, as files in a folder of the
// run's own. Each is named by what it holds, so a host that keeps what it loaded by name never
// shows an older picture, and a runner's frames are written once; past a few dozen the least
// recently shown go. Pictures of earlier runs are cleared when it starts.
#include <QByteArray>
#include <QString>

#include <deque>

namespace qel {

class TrayIconFiles {
 public:
  // `folder` is made when missing; empty means no folder (every name is then empty).
  explicit TrayIconFiles(QString folder);

  const QString& folder() const { return folder_; }
  // The icon name (the file's name without ".svg") of `svg`, written when new; empty when it
  // could not be written.
  QString nameFor(const QByteArray& svg);

  static constexpr std::size_t kKept = 32;

 private:
  QString folder_;
  std::deque<QString> recent_;  // least recently shown first
};

}  // namespace qel
