// Lesson files read with a reason the user can act on when they do not read, and written
// atomically.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "Lesson.h"

struct TLessonFile {
  std::optional<TLesson> lesson;
  QString error;  // names the file, the line when there is one, and the reason
};
// `path` may name a file or one of the program's resources (":/lessons/..."). Anything but a
// regular file (a folder, a FIFO, a device, a socket) is refused before it is opened.
TLessonFile ReadLessonFile(const QString& path);
// Why the lesson would not read back from its file (a formula that does not compile, an empty one,
// a range without width), or "" when it would.
QString LessonSaveRefusal(const TLesson& lesson);
// Writes the lesson atomically, in pieces between which `progress` (when given) may stop it, but
// only when it would read back; answers "", the refusal above, the system's reason, or
// kSaveCancelled.
QString SaveLessonFile(
    const QString& path, const TLesson& lesson,
    const std::function<bool(std::size_t done, std::size_t total)>& progress = {});

// The reason for a refused file, in the window's language.
QString LessonErrorReason(const TLessonError& error);
