// A lesson and the window: the window's set-up taken as a lesson, a lesson put into the window,
// and lesson files read with a reason the user can act on when they do not read.
#pragma once

#include <QLocale>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "Lesson.h"

class TForm1;

// The fields that no window of the program shows yet are taken from `unshown`.
struct TLessonOfWindow {
  std::optional<TLesson> lesson;
  QString error;  // when an edit does not convert: the run's message for it
};
TLessonOfWindow LessonOfWindow(TForm1& form, const TLesson& unshown);

// Sets the formula, its parameters, the starting values and switches, the run's settings and the
// chart's switches, and opens the explorer at the lesson's letter, range and value when it says
// so. The lesson must have been read (its formula compiles).
void ApplyLesson(TForm1& form, const TLesson& lesson);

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

// A value as the window writes it: the shortest text in the locale's writing that reads back as
// the same double, without group separators (a starting value, a parameter in the legend).
QString StartValueText(const QLocale& locale, double value);

// The reason for a refused file, in the window's language.
QString LessonErrorReason(const TLessonError& error);
