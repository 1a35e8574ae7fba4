#include "AtomicSave.h"

#include <QImageWriter>
#include <QSaveFile>

QString SaveAtomically(const QString& path, const std::function<QString(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QString failure = write(file);
  if (!failure.isEmpty()) {
    file.cancelWriting();
    return failure;
  }
  // Flushes and syncs the temporary file, then renames it over `path`; a failed write before
  // makes this fail too, with the reason of that write.
  if (!file.commit()) return file.errorString();
  return {};
}

QString SavePng(const QString& path, const QImage& image) {
  return SaveAtomically(path, [&](QIODevice& out) {
    QImageWriter writer(&out, "png");
    return writer.write(image) ? QString() : writer.errorString();
  });
}
