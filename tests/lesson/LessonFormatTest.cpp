#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lesson.h"
#include "MathEdit.h"

namespace {

TLesson Everything() {
  TLesson l;
  l.title = "Dobre período";
  l.formula = "R*x*(1-x)+A/1000";
  l.params = {{'R', 3.56}, {'A', -1e-7}};
  l.starts = {0.1, 0.30000000000000004, -2.5e-300};
  l.orbitsOn = {false, true, true};
  l.iterations = 2000;
  l.noteLength = 0;
  l.noteRange = -25;
  l.markParting = l.threeVoices = l.markResets = l.precisionShadow = l.thickLines = true;
  l.presentation = true;
  l.explorer = {true, 'R', 2.8, 3.7, 3.56};
  l.separation = {true, 'A', -1, 1, 0.25};
  l.explanation = "Primeira liña.\n\n[non é unha sección]\n# nin un comentario";
  // Lines that read as the texts' own sections, with and without the writer's backslash.
  l.questions = {{"Cantas notas soan?\n  [notes]\n\\[answer]", "Tres:\n\n- 52;\n- 60."},
                 {"Sen resposta [question]", ""},
                 {"[Explanation]", "\\\\[question]\n[formula]\ntext = x"}};
  l.notes = "*Ollo*: [ligazón](https://example.org)\n\n[answer]";
  return l;
}

TEST(LessonFormat, WritingAndReadingGivesEveryFieldBack) {
  for (const TLesson& lesson : {Everything(), TLesson{}}) {
    const auto read = ReadLesson(WriteLesson(lesson));
    ASSERT_TRUE(std::holds_alternative<TLesson>(read))
        << std::get<TLessonError>(read).line << " " << std::get<TLessonError>(read).kind;
    EXPECT_EQ(std::get<TLesson>(read), lesson);
  }
}

TEST(LessonFormat, AHandWrittenLessonNeedsOnlyItsHeader) {
  const auto read = ReadLesson(
      "\xEF\xBB\xBF; escrita a man\r\n"
      "[Lesson]\r\nformat = quendra-lesson\r\nversion=1\r\ntitle = R = 4\r\n"
      "[formula]\r\ntext = r*x*(1-x)\r\nr = 4\r\n"
      "[orbits]\r\nstart2 = 0,41\r\non3 = Yes\r\n"
      "[explanation]\r\n\r\nCaos.\r\n\r\n");
  ASSERT_TRUE(std::holds_alternative<TLesson>(read));
  const TLesson& l = std::get<TLesson>(read);
  EXPECT_EQ(l.title, "R = 4");
  EXPECT_EQ(l.params, (std::map<char, double>{{'R', 4.0}}));
  EXPECT_EQ(l.starts[1], 0.41);
  EXPECT_EQ(l.orbitsOn, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(l.iterations, 500);  // left out: the window's default
  EXPECT_EQ(l.explanation, "Caos.");
}

// A carriage return that is not a line's end (an editor may take it for one) is read as the
// writer writes it, so that a lesson read, written and read again is the same lesson.
TEST(LessonFormat, CarriageReturnsReadAsTheyAreWritten) {
  const auto read = ReadLesson(
      "[lesson]\r\nformat = quendra-lesson\r\nversion = 1\r\ntitle = Con\rCR\r\n"
      "[formula]\r\ntext = x\r*2\r\n[explanation]\r\nUn\r\r\ndous\rtres\r\n");
  ASSERT_TRUE(std::holds_alternative<TLesson>(read));
  const TLesson& lesson = std::get<TLesson>(read);
  EXPECT_EQ(lesson.title, "Con CR");
  EXPECT_EQ(lesson.formula, "x *2");
  EXPECT_EQ(lesson.explanation, "Un\ndous\rtres");
  const auto again = ReadLesson(WriteLesson(lesson));
  ASSERT_TRUE(std::holds_alternative<TLesson>(again));
  EXPECT_EQ(std::get<TLesson>(again), lesson);
}

TEST(LessonFormat, BadFilesAreRefusedWithTheirLineAndReason) {
  using namespace std::string_literals;
  const std::string head = "[lesson]\nformat = quendra-lesson\nversion = 1\n";
  using K = TLessonError::Kind;
  struct Case {
    std::string text;
    int line;
    K kind;
    std::string detail;
    std::string key = {};  // of a value that does not read, as written
  };
  const std::vector<Case> cases = {
      {"", 1, K::NotALesson, ""},  // the line an editor shows in an empty file
      {"n,x1,x2,x3\n0,0.4,0.4,0.4\n", 1, K::NotALesson, ""},
      {"[formula]\ntext = x\n", 1, K::NotALesson, ""},
      {"[lesson]\nformat = other\n", 2, K::NotALesson, ""},
      {"[lesson]\nversion = 1\n[run]\n", 3, K::NotALesson, ""},
      // A missing version is missed where it belongs, in the header, not in the next section.
      {"[lesson]\nformat = quendra-lesson\n", 1, K::BadVersion, ""},
      {"# x\n[lesson]\nformat = quendra-lesson\ntitle = t\n\n[run]\n", 2, K::BadVersion, ""},
      {"[lesson]\nformat = quendra-lesson\nversion = un\n", 3, K::BadVersion, "un"},
      // A newer file is refused for its version before anything it holds is looked at.
      {"[lesson]\nformat = quendra-lesson\nversion = 3\n[sound]\nvoices = 9\n", 3, K::NewerVersion,
       "3"},
      {"[lesson]\nformat = quendra-lesson\nversion = 99999999999\n", 3, K::NewerVersion,
       "99999999999"},
      // The text itself: UTF-8 (Latin-1 and UTF-16 are not), no NUL; the line where it fails.
      {head + "title = Lecci\xf3n\n", 4, K::NotUtf8, ""},
      {"\xff\xfe[\0l\0"s, 1, K::NotUtf8, ""},
      {head + "title = \xc0\xaf\n", 4, K::NotUtf8, ""},      // an overlong '/'
      {head + "title = \xed\xa0\x80\n", 4, K::NotUtf8, ""},  // a surrogate
      {head + "[explanation]\n\nA\xc3", 6, K::NotUtf8, ""},  // cut short at the end
      {head + "\n\ntitle = a\0b\n"s, 6, K::NotText, ""},
      {head + std::string(kMaxLessonBytes, '#'), 0, K::TooLarge, ""},
      {head + "[formula]\ntext = 3,83*x*(1-x\n", 5, K::BadFormula, "')' falta !"},
      {head + "[formula]\ntext = 2x\n", 5, K::BadFormula, "Error de sintaxis !"},
      {head + "[formula]\ntext =\n", 5, K::EmptyFormula, ""},
      {head + "[formula]\nR = tres\n", 5, K::BadNumber, "tres", "R"},
      {head + "[orbits]\nstart1 = 0.4.1\n", 5, K::BadNumber, "0.4.1", "start1"},
      {head + "[orbits]\nstart1 = nan\n", 5, K::BadNumber, "nan", "start1"},
      {head + "[orbits]\nStart1 = 1e999\n", 5, K::NumberTooLarge, "1e999", "Start1"},
      {head + "[orbits]\nstart2 = -1,5e400\n", 5, K::NumberTooLarge, "-1,5e400", "start2"},
      {head + "[orbits]\nstart3 = 1e-400\n", 5, K::NumberTooSmall, "1e-400", "start3"},
      {head + "[run]\niterations = 2147483648\n", 5, K::WholeTooLarge, "2147483648", "iterations"},
      {head + "[run]\nnote_range = -2147483649\n", 5, K::WholeTooLarge, "-2147483649",
       "note_range"},
      {head + "[run]\nnote_length = 2.5\n", 5, K::BadWhole, "2.5", "note_length"},
      {head + "[chart]\nthick_lines = moito\n", 5, K::BadSwitch, "moito", "thick_lines"},
      {head + "[explorer]\nletter = E\n", 5, K::BadLetter, "E", "letter"},
      {head + "[explorer]\nfrom = 4\nto = 2.5\n", 6, K::BadRange, ""},
      {head + "[separation]\nto = 3\nfrom = 3,0\n", 6, K::EmptyRange, ""},
      {head + "[run]\niterations 500\n", 5, K::BadLine, ""},
      {head + "[run\n", 4, K::BadLine, ""},
      // Names as the file writes them.
      {head + "[Sound]\n", 4, K::UnknownSection, "Sound"},
      {head + "[run]\nSteps = 5\n", 5, K::UnknownKey, "Steps"},
      {head + "[formula]\nE = 3\n", 5, K::UnknownKey, "E"},
      {head + "[orbits]\nstart4 = 0.1\n", 5, K::UnknownKey, "start4"},
      {head + "[run]\niterations = 5\nIterations = 6\n", 6, K::Repeated, "Iterations"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.text.substr(0, 200);
    const auto read = ReadLesson(c.text);
    ASSERT_TRUE(std::holds_alternative<TLessonError>(read)) << shown;
    const TLessonError& error = std::get<TLessonError>(read);
    EXPECT_EQ(error.kind, c.kind) << shown;
    EXPECT_EQ(error.line, c.line) << shown;
    EXPECT_EQ(error.detail, c.detail) << shown;
    EXPECT_EQ(error.key, c.key) << shown;
  }
}

// The explorer's default letter and value are the default formula's number written as a letter:
// a lesson that opens the explorer on "R*x*(1-x)" without a value plays what the window plays.
TEST(WindowSetupDefaults, TheExplorersLetterAndValueSpellTheDefaultFormula) {
  ASSERT_NE(kParamLetters.find(kDefaultSweepLetter), std::string_view::npos);
  TTBaum window(kDefaultFormula);
  TTBaum lettered(std::string(1, kDefaultSweepLetter) + "*x*(1-x)");
  ASSERT_NE(window.Status(), TTBaum::SyntaxError);
  ASSERT_NE(lettered.Status(), TTBaum::SyntaxError);
  lettered.SetParam(kDefaultSweepLetter, kDefaultSweepValue);
  for (const double x : {0.1, 0.4, 0.77}) EXPECT_EQ(lettered.Evaluate(x), window.Evaluate(x)) << x;
  EXPECT_GE(kDefaultSweepValue, kDefaultSweepFrom);
  EXPECT_LE(kDefaultSweepValue, kDefaultSweepTo);
}

TEST(LessonFormat, TheLargestLessonAndTheWidestNumbersStillRead) {
  const std::string head = "[lesson]\nformat = quendra-lesson\nversion = 1\n";
  const std::string body =
      "[orbits]\nstart1 = 1.7976931348623157e308\nstart2 = 4.9e-324\n"
      "[run]\niterations = 2147483647\nnote_range = -2147483648\n[explanation]\n";
  std::string text = head + body;
  text += std::string(kMaxLessonBytes - text.size(), 'x');
  const auto read = ReadLesson(text);
  ASSERT_TRUE(std::holds_alternative<TLesson>(read)) << std::get<TLessonError>(read).kind;
  const TLesson& l = std::get<TLesson>(read);
  EXPECT_EQ(l.starts[0], 1.7976931348623157e308);
  EXPECT_EQ(l.starts[1], 4.9e-324);
  EXPECT_EQ(l.iterations, 2147483647);
  EXPECT_EQ(l.noteRange, -2147483648);
}

}  // namespace

namespace {

const std::string kHead2 = "[lesson]\nformat = quendra-lesson\nversion = 2\ntitle = T\n";

TLesson Read(const std::string& text) {
  const auto read = ReadLesson(text);
  if (const auto* error = std::get_if<TLessonError>(&read))
    ADD_FAILURE() << "line " << error->line << ": kind " << error->kind << " " << error->detail;
  return std::holds_alternative<TLesson>(read) ? std::get<TLesson>(read) : TLesson{};
}

// Every file of an older version reads as it always did: its explanation runs to the end of the
// file, lines that look like the newer texts' sections and backslashes included.
TEST(LessonFormat, AnOlderVersionReadsAsBefore) {
  const TLesson l = Read(
      "[lesson]\nformat = quendra-lesson\nversion = 1\ntitle = Vella\n[formula]\nR = 3.5\n"
      "[explanation]\nTexto.\n[question]\nNon é unha pregunta.\n\\[notes]\n");
  EXPECT_EQ(l.title, "Vella");
  EXPECT_EQ(l.params.at('R'), 3.5);
  EXPECT_EQ(l.explanation, "Texto.\n[question]\nNon é unha pregunta.\n\\[notes]");
  EXPECT_TRUE(l.questions.empty());
  EXPECT_TRUE(l.notes.empty());
  // Its key sections know nothing of the newer texts.
  const auto notes = ReadLesson("[lesson]\nformat = quendra-lesson\nversion = 1\n[notes]\n");
  ASSERT_TRUE(std::holds_alternative<TLessonError>(notes));
  EXPECT_EQ(std::get<TLessonError>(notes).kind, TLessonError::UnknownSection);
}

TEST(LessonFormat, QuestionsAnswersAndNotesAsATeacherWritesThem) {
  const TLesson l = Read(kHead2 +
                         "[formula]\ntext = 4*x*(1-x)\n"
                         "[Question]\n\nQue ves?\n\n"
                         "[question]\r\nE agora?\r\n"
                         "[ANSWER]\nCaos.\n\n# Unha cabeceira de Markdown, non un comentario\n"
                         "[notes]\nSó para o profesor.\n"
                         "[explanation]\nA explicación pode vir ao final.\n");
  ASSERT_EQ(l.questions.size(), 2u);
  EXPECT_EQ(l.questions[0], (TLessonQuestion{"Que ves?", ""}));
  EXPECT_EQ(
      l.questions[1],
      (TLessonQuestion{"E agora?", "Caos.\n\n# Unha cabeceira de Markdown, non un comentario"}));
  EXPECT_EQ(l.notes, "Só para o profesor.");
  EXPECT_EQ(l.explanation, "A explicación pode vir ao final.");
  EXPECT_EQ(l.formula, "4*x*(1-x)");
}

TEST(LessonFormat, HostileTextsAreRefusedWithTheirLine) {
  using namespace std::string_literals;
  using K = TLessonError::Kind;
  struct Case {
    std::string text;
    int line;
    K kind;
    std::string detail;
  };
  std::string many;
  for (std::size_t i = 0; i <= kMaxLessonQuestions; ++i) many += "[question]\nP\n";
  const std::string huge(kMaxLessonTextBytes / 2, 'a');
  const std::vector<Case> cases = {
      {kHead2 + "[question]\nUn\n[answer]\nA\n[answer]\nB\n", 9, K::RepeatedText, "answer"},
      {kHead2 + "[answer]\nSen pregunta\n", 5, K::AnswerAlone, ""},
      {kHead2 + "[notes]\nA\n[Notes]\nB\n", 7, K::RepeatedText, "Notes"},
      {kHead2 + "[explanation]\nA\n[question]\nP\n[explanation]\nB\n", 9, K::RepeatedText,
       "explanation"},
      {kHead2 + many, 5 + 2 * static_cast<int>(kMaxLessonQuestions), K::TooManyQuestions, ""},
      // Long, on one line or on many: refused at the line that goes past.
      {kHead2 + "[question]\n" + huge + huge + "x\n", 6, K::TextTooLong, "question"},
      {kHead2 + "[question]\nP\n[answer]\n" + huge + "\n\n" + huge + "\n", 10, K::TextTooLong,
       "answer"},
      {kHead2 + "[notes]\nA\0B\n"s, 6, K::NotText, ""},
      {kHead2 + "[question]\nP\n[answer]\nResposta en Latin-1: s\xed\n", 8, K::NotUtf8, ""},
  };
  for (const Case& c : cases) {
    const std::string shown = c.text.substr(0, 120);
    const auto read = ReadLesson(c.text);
    ASSERT_TRUE(std::holds_alternative<TLessonError>(read)) << shown;
    const TLessonError& error = std::get<TLessonError>(read);
    EXPECT_EQ(error.kind, c.kind) << shown;
    EXPECT_EQ(error.line, c.line) << shown;
    EXPECT_EQ(error.detail, c.detail) << shown;
  }
  // Just within the limits: read whole.
  std::string most;
  for (std::size_t i = 0; i < kMaxLessonQuestions; ++i) most += "[question]\nP\n";
  EXPECT_EQ(Read(kHead2 + most).questions.size(), kMaxLessonQuestions);
  const std::string full(kMaxLessonTextBytes, 'n');
  EXPECT_EQ(Read(kHead2 + "[notes]\n" + full + "\n").notes, full);
  // The explanation is bounded by the file alone, as in the older version.
  EXPECT_EQ(Read(kHead2 + "[explanation]\n" + full + full + "\n").explanation, full + full);
}

}  // namespace
