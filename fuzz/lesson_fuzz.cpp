// Fuzz target: any bytes as the text of a lesson file, as a teacher's file shared with a class may
// be. It stops on any broken contract:
// - a refused text gives an error of a known kind on a line of the text (1 for an empty one;
//   none only for a text too large to be a lesson);
// - a lesson read is written, the text read again gives the same lesson, and writing that gives
//   the same text again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "Lesson.h"

namespace {

void Check(bool ok, const char* what, std::string_view text) {
  if (!ok) {
    std::fprintf(stderr, "broken contract: %s\n--- text ---\n%.*s\n", what,
                 static_cast<int>(text.size()), text.data());
    std::abort();
  }
}

// The lines as a reader counts them: the pieces between line feeds, a last one without its feed.
int Lines(std::string_view text) {
  int lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    const std::size_t feed = text.find('\n', at);
    at = feed == std::string_view::npos ? text.size() : feed + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadLesson(text);
  if (const auto* error = std::get_if<TLessonError>(&read)) {
    // Only a text too large to be a lesson is refused as a whole, on no line.
    const bool whole = error->kind == TLessonError::TooLarge;
    Check(whole ? error->line == 0 : error->line >= 1 && error->line <= std::max(1, Lines(text)),
          "a refusal names a line of the text", text);
    Check(error->kind >= TLessonError::NotALesson && error->kind <= TLessonError::TextTooLong,
          "a refusal is of a known kind", text);
    return 0;
  }
  const TLesson& lesson = std::get<TLesson>(read);
  const std::string written = WriteLesson(lesson);
  const auto again = ReadLesson(written);
  Check(std::holds_alternative<TLesson>(again), "the written lesson reads again", written);
  Check(std::get<TLesson>(again) == lesson, "the written lesson reads as the same lesson", text);
  Check(WriteLesson(std::get<TLesson>(again)) == written, "writing it again gives the same text",
        text);
  return 0;
}
