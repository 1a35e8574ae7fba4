// Saving a file whole or not at all: it is written beside its place and renamed over it only once
// complete, so a full disk or a refused folder leaves nothing half-written. Each saver answers ""
// or the system's reason.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <functional>

// Runs `write` on a temporary file in the folder of `path` and puts it in place when `write`
// answered "" and everything reached the disk.
QString SaveAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);

// `image` as a PNG file, at its own pixels.
QString SavePng(const QString& path, const QImage& image);
