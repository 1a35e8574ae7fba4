// quendra-lesson-texts LESSON...: the texts of lesson files as the program reads them (title, then
// each paragraph of the explanation, the questions, their answers and the teacher's notes), one
// QT_TRANSLATE_NOOP("BuiltInLessons", ...) line each, for lupdate (translations.py): the built-in
// lessons' translations are made from the files themselves with the program's own reader, so they
// match the texts the window looks up (app/classroom/BuiltInLessonTexts.h). Status 1 when a file
// does not read.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Lesson.h"

namespace {

std::string CString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// The pieces the window translates one by one: texts part into paragraphs at a blank line.
void AddParagraphs(const std::string& text, std::vector<std::string>& pieces) {
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t gap = text.find("\n\n", from);
    const std::string piece =
        text.substr(from, gap == std::string::npos ? std::string::npos : gap - from);
    if (!piece.empty()) pieces.push_back(piece);
    if (gap == std::string::npos) break;
    from = gap + 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const auto read = ReadLesson(text.str());
    if (!file || !std::holds_alternative<TLesson>(read)) {
      std::fprintf(stderr, "quendra-lesson-texts: %s does not read as a lesson\n", argv[i]);
      status = 1;
      continue;
    }
    const TLesson& lesson = std::get<TLesson>(read);
    std::vector<std::string> pieces;
    AddParagraphs(lesson.title, pieces);
    AddParagraphs(lesson.explanation, pieces);
    for (const TLessonQuestion& question : lesson.questions) {
      AddParagraphs(question.text, pieces);
      AddParagraphs(question.answer, pieces);
    }
    AddParagraphs(lesson.notes, pieces);
    for (const std::string& piece : pieces)
      std::printf("QT_TRANSLATE_NOOP(\"BuiltInLessons\", %s);\n", CString(piece).c_str());
  }
  return status;
}
