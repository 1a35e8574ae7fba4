// A lesson: a set-up of the window that a teacher hands to a class, with a title and an
// explanation, kept in a small text file (`.quendra`). The file format is documented in the
// README ("Lessons"); this is its reader and writer. Plain C++: no Qt, no I/O.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "WindowSetup.h"

// The version this program writes and the newest it reads.
inline constexpr int kLessonVersion = 1;

// A set-up of the window (WindowSetup.h) with its title and explanation; its defaults are the
// window's.
struct TLesson : TWindowSetup {
  std::string title;
  std::string explanation;  // plain text, lines separated by '\n'
  bool operator==(const TLesson&) const = default;
};

// `setup` with the title and explanation of `about`.
inline TLesson LessonOfSetup(const TWindowSetup& setup, const TLesson& about) {
  TLesson lesson = about;
  static_cast<TWindowSetup&>(lesson) = setup;
  return lesson;
}

struct TLessonError {
  enum Kind {
    NotALesson,    // no "[lesson]" with "format = quendra-lesson" at the top
    NewerVersion,  // detail: the file's version
    BadVersion,
    BadFormula,      // detail: the formula engine's message
    BadNumber,       // detail: the text
    BadWhole,        // detail: the text
    BadSwitch,       // detail: the text
    BadLetter,       // detail: the text
    BadRange,        // "from" not below "to"
    BadLine,         // neither a section, a "key = value" nor a comment
    UnknownSection,  // detail: the name
    UnknownKey,      // detail: the key
    Repeated,        // detail: the key
  };
  int line = 0;  // from 1
  Kind kind = NotALesson;
  std::string detail;
};

// Reads the text of a lesson file (UTF-8). Keys left out keep the defaults above.
std::variant<TLesson, TLessonError> ReadLesson(std::string_view text);
// The text of the file, in the current version; ReadLesson gives the same lesson back.
std::string WriteLesson(const TLesson& lesson);
