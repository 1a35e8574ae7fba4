/*
 * Reads a bounded number of bytes from a path after making sure it is a regular file. Resource
 * paths go straight to Qt; other names are checked with stat, opened without blocking, and checked
 * again through the descriptor before a QFile takes it over. Each refusal returns empty bytes with
 * a reason.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

QString SystemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file of this type is not read.
QString NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode))
    return QCoreApplication::translate("RegularFile", "é un cartafol, non un ficheiro");
  if (S_ISFIFO(mode))
    return QCoreApplication::translate("RegularFile",
                                       "é unha canalización (FIFO), non un ficheiro");
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return QCoreApplication::translate("RegularFile", "é un dispositivo, non un ficheiro");
  if (S_ISSOCK(mode))
    return QCoreApplication::translate("RegularFile", "é un socket, non un ficheiro");
  return QCoreApplication::translate("RegularFile", "non é un ficheiro normal");
}

TRegularFileRead ReadOpened(QFile& file, qint64 limit) {
  TRegularFileRead read;
  // The extra byte tells a file that is too long from one that just fits: with a limit of 100, a
  // file of 100 bytes gives 100 and one of 150 gives 101.
  read.bytes = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError) {
    // Bytes read before an error are dropped, so a failure never comes with part of a file.
    read.bytes.clear();
    read.failure = file.errorString();
  }
  return read;
}

}  // namespace

TRegularFileRead ReadRegularFile(const QString& path, qint64 limit) {
  if (path.startsWith(QLatin1Char(':'))) {
    // The program's own resources are regular by nature, and only Qt can open them.
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly)) return {{}, resource.errorString()};
    return ReadOpened(resource, limit);
  }
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return {{}, SystemReason(errno)};
  // stat does not open the file, so a FIFO is turned away here without waiting for a writer.
  if (!S_ISREG(status.st_mode)) return {{}, NotRegularReason(status.st_mode)};
  // Without waiting, should the name have become a FIFO since.
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {{}, SystemReason(errno)};
  const bool known = ::fstat(descriptor, &status) == 0;
  // Kept at once, since the close() below may overwrite errno.
  const int error = errno;
  if (!known || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return {{}, known ? NotRegularReason(status.st_mode) : SystemReason(error)};
  }
  QFile file;
  // With AutoCloseHandle the QFile closes the descriptor when it goes out of scope, after the
  // read.
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return {{}, file.errorString()};
  }
  return ReadOpened(file, limit);
}
