#include "Qel/MenuBar/Tray/TrayIconFiles.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace qel {
namespace {

const QString kSuffix = QStringLiteral("-symbolic.svg");

}  // namespace

TrayIconFiles::TrayIconFiles(QString folder) : folder_(std::move(folder)) {
  if (folder_.isEmpty()) return;
  QDir dir(folder_);
  if (!dir.mkpath(QStringLiteral("."))) {
    folder_.clear();
    return;
  }
  for (const QString& old : dir.entryList({QStringLiteral("qel-*") + kSuffix}, QDir::Files)) dir.remove(old);
}

QString TrayIconFiles::nameFor(const QByteArray& svg) {
  if (folder_.isEmpty()) return {};
  // The suffix marks it symbolic: hosts that tint icons tint those.
  const QString name = QStringLiteral("qel-") +
                       QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha1).toHex().left(16)) +
                       QStringLiteral("-symbolic");
  const QString path = folder_ + u'/' + name + QStringLiteral(".svg");
  if (const auto it = std::find(recent_.begin(), recent_.end(), name); it != recent_.end()) {
    recent_.erase(it);
  } else if (!QFile::exists(path)) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) return {};
  }
  recent_.push_back(name);
  while (recent_.size() > kKept) {
    QFile::remove(folder_ + u'/' + recent_.front() + QStringLiteral(".svg"));
    recent_.pop_front();
  }
  return name;
}

}  // namespace qel
