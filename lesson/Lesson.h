// A lesson: a set-up of the window that a teacher hands to a class, with a title and an
// explanation, kept in a small text file (`.quendra`). The file format is documented in the
// README ("Lessons"); this is its reader and writer. Plain C++: no Qt, no I/O.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// The version this program writes and the newest it reads.
inline constexpr int kLessonVersion = 1;
// A lesson is a few lines: a longer text is no lesson (and is not read whole to find out).
inline constexpr std::size_t kMaxLessonBytes = 1 << 20;

// A window that looks at one parameter letter over a range of it, at one value of it.
struct TLessonLetterWindow {
  bool open = false;
  char letter = 'R';
  double from = 2.5, to = 4.0;
  double value = 3.83;
  bool operator==(const TLessonLetterWindow&) const = default;
};

struct TLesson {
  std::string title;
  std::string formula = "3,83*x*(1-x)";
  std::map<char, double> params;  // letters A B C D P Q R S T U V W, upper case
  std::array<double, 3> starts = {0.4, 0.4000001, 0.4000002};
  std::array<bool, 3> orbitsOn = {true, true, false};
  std::int32_t iterations = 500;
  std::int32_t noteLength = 240;  // milliseconds
  std::int32_t noteRange = 24;    // semitones
  // The chart's switches.
  bool markParting = false;
  bool threeVoices = false;
  bool markResets = false;
  bool precisionShadow = false;
  bool thickLines = false;
  TLessonLetterWindow explorer;
  TLessonLetterWindow separation;
  std::string explanation;  // plain text, lines separated by '\n'
  bool operator==(const TLesson&) const = default;
};

struct TLessonError {
  enum Kind {
    NotALesson,      // no "[lesson]" with "format = quendra-lesson" at the top
    TooLarge,        // longer than kMaxLessonBytes
    NotUtf8,         // a byte sequence that is no UTF-8, on `line`
    NotText,         // a NUL character, on `line`
    NewerVersion,    // detail: the file's version
    BadVersion,      // detail: the text, or empty when the version is missing (`line`: [lesson])
    BadFormula,      // detail: the formula engine's message
    EmptyFormula,    // "text =" with nothing after it
    BadNumber,       // detail: the text
    NumberTooLarge,  // detail: the text; beyond the largest double
    NumberTooSmall,  // detail: the text; not zero, but nearer to it than the smallest double
    BadWhole,        // detail: the text
    WholeTooLarge,   // detail: the text; a whole number outside kLessonWholeMin..kLessonWholeMax
    BadSwitch,       // detail: the text
    BadLetter,       // detail: the text
    BadRange,        // "from" above "to"
    EmptyRange,      // "from" equal to "to"
    BadLine,         // neither a section, a "key = value" nor a comment
    UnknownSection,  // detail: the name as written
    UnknownKey,      // detail: the key as written
    Repeated,        // detail: the key as written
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

// The parameter letters a formula may set (E is Euler's number, not a parameter).
inline constexpr std::string_view kLessonParamLetters = "ABCDPQRSTUVW";
