// A lesson: a set-up of the window that a teacher hands to a class, with a title, an explanation,
// questions for the students (each with an optional answer) and notes for the teacher, kept in a
// small text file (`.quendra`). The file format is documented in the
// README ("Lessons"); this is its reader and writer. Plain C++: no Qt, no I/O.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "WindowSetup.h"

// The version this program writes and the newest it reads. Version 1 has no questions, answers or
// teacher notes: its explanation runs to the end of the file.
inline constexpr int kLessonVersion = 2;
// A lesson is a few lines: a longer text is no lesson (and is not read whole to find out).
inline constexpr std::size_t kMaxLessonBytes = 1 << 20;
// A worksheet of more questions, or a question, answer or teacher's note longer than this, is no
// worksheet for a class: a file that holds one is refused at the line that goes past the limit.
// The explanation, older than these, is bounded by the file's size alone, as it always was.
inline constexpr std::size_t kMaxLessonQuestions = 100;
inline constexpr std::size_t kMaxLessonTextBytes = 64 * 1024;

// A question for the students, with the answer the teacher expects (empty: none). Markdown.
struct TLessonQuestion {
  std::string text;
  std::string answer;
  bool operator==(const TLessonQuestion&) const = default;
};

// A set-up of the window (WindowSetup.h) with its texts; its defaults are the window's. The texts
// are Markdown, lines separated by '\n', without blank lines at their start or end.
struct TLesson : TWindowSetup {
  std::string title;  // one line
  std::string explanation;
  std::vector<TLessonQuestion> questions;  // in their order, numbered from 1
  std::string notes;                       // for the teacher only
  bool operator==(const TLesson&) const = default;
};

// `setup` with the texts of `about`.
inline TLesson LessonOfSetup(const TWindowSetup& setup, const TLesson& about) {
  TLesson lesson = about;
  static_cast<TWindowSetup&>(lesson) = setup;
  return lesson;
}

struct TLessonError {
  enum Kind {
    NotALesson,        // no "[lesson]" with "format = quendra-lesson" at the top
    TooLarge,          // longer than kMaxLessonBytes
    NotUtf8,           // a byte sequence that is no UTF-8, on `line`
    NotText,           // a NUL character, on `line`
    NewerVersion,      // detail: the file's version
    BadVersion,        // detail: the text, or empty when the version is missing (`line`: [lesson])
    BadFormula,        // detail: the formula engine's message
    EmptyFormula,      // "text =" with nothing after it
    BadNumber,         // detail: the text
    NumberTooLarge,    // detail: the text; beyond the largest double
    NumberTooSmall,    // detail: the text; not zero, but nearer to it than the smallest double
    BadWhole,          // detail: the text
    WholeTooLarge,     // detail: the text; a whole number outside kLessonWholeMin..kLessonWholeMax
    BadSwitch,         // detail: the text
    BadLetter,         // detail: the text
    BadRange,          // "from" above "to"
    EmptyRange,        // "from" equal to "to"
    BadLine,           // neither a section, a "key = value" nor a comment
    UnknownSection,    // detail: the name as written
    UnknownKey,        // detail: the key as written
    Repeated,          // detail: the key as written
    RepeatedText,      // a second [explanation] or [notes], or a second [answer] to one question;
                       // detail: the section's name as written
    AnswerAlone,       // an [answer] before any [question]
    TooManyQuestions,  // more than kMaxLessonQuestions; `line`: the first one too many
    TextTooLong,       // a question, answer or notes longer than kMaxLessonTextBytes; `line`:
                       // where it goes past;
                       // detail: the section's name as written
  };
  int line = 0;  // from 1; 0 when the reason is the whole file's
  Kind kind = NotALesson;
  std::string detail;
  std::string key;  // for a value that does not read: its key as written
};

// The whole numbers of a lesson ([run]) are those of the window: 32 bits.
inline constexpr std::int32_t kLessonWholeMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kLessonWholeMax = std::numeric_limits<std::int32_t>::max();

// Reads the text of a lesson file (UTF-8). Keys left out keep the defaults above. Keys and
// section names are matched in any case and named in errors as written.
std::variant<TLesson, TLessonError> ReadLesson(std::string_view text);
// The text of the file, in the current version; ReadLesson gives the same lesson back.
std::string WriteLesson(const TLesson& lesson);
