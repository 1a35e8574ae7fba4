// Reading a file the user named (a lesson from the dialog or the command line) without ever
// holding up the window: only a regular file is read. A FIFO would block open() until something
// writes into it, a device may never end, a directory or a socket holds no text; each is refused
// before it is opened, with a reason in the window's language. The check is made again on the
// opened file, so a name swapped for a FIFO in between is refused too.
#pragma once

#include <QByteArray>
#include <QString>

struct TRegularFileRead {
  QByteArray bytes;  // at most the limit asked for, plus one byte when the file is longer
  QString failure;   // "" or why nothing was read: not a regular file, or the system's reason
};

// Up to `limit` + 1 bytes of `path`, which may also name one of the program's resources (":/...").
TRegularFileRead ReadRegularFile(const QString& path, qint64 limit);
