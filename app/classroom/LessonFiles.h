// Lesson files read with a reason the user can act on when they do not read, and written
// atomically.
#pragma once

#include <QString>
#include <optional>

#include "Lesson.h"

struct TLessonFile {
  std::optional<TLesson> lesson;
  QString error;  // names the file, the line when there is one, and the reason
};
// `path` may name a file or one of the program's resources (":/lessons/...").
TLessonFile ReadLessonFile(const QString& path);
// Writes the lesson atomically; answers "" or the system's reason.
QString SaveLessonFile(const QString& path, const TLesson& lesson);

// The reason for a refused file, in the window's language.
QString LessonErrorReason(const TLessonError& error);
