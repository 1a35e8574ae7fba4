// A lesson's worksheet written from the command line without a display, read back with poppler's
// tools as a teacher's printer would: pdftotext for the words, pdfimages for the pictures, pdfinfo
// for the paper.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "ChildProcess.h"
#include "QuendraUnderTest.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Each test works in a folder of its own: it writes a lesson there, runs the program on it as a
// child process, and judges the run only by exit status, output streams and what the poppler tools
// read from the PDF.
class WorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in separate processes
    // out of each other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("quendra-worksheet-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // program is started on the returned path.
    std::ofstream(path) << text;
    return path;
  }

  // The program without a display, in `locale`.
  CommandResult Worksheet(std::vector<std::string> arguments,
                          const std::string& locale = "C.UTF-8") {
    // The caller gives only what follows "--worksheet": {lesson, sheet} becomes program,
    // --worksheet, lesson, sheet.
    arguments.insert(arguments.begin(), {ProgramUnderTest(), "--worksheet"});
    // LC_ALL overrides every other locale variable, LC_PAPER included, so `locale` alone decides
    // the paper. The settings folder is the test's own, which keeps the user's settings out of the
    // result.
    return RunCommand(arguments,
                      {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=", "LANG=" + locale,
                       "LC_ALL=" + locale, "XDG_CONFIG_HOME=" + folder.string()},
                      std::chrono::seconds(120));
  }

  static std::string Run(const std::vector<std::string>& command) {
    const CommandResult r = RunCommand(command);
    // EXPECT, since ASSERT cannot be used in a function that returns a value: after a failure the
    // test goes on with whatever output there was.
    EXPECT_TRUE(r.status.Success()) << command[0] << ": " << r.status.Describe() << r.err;
    return r.out;
  }
  // The words of the PDF on one line each paragraph: pdftotext breaks long lines where the page
  // does.
  static std::string Text(const std::string& pdf) {
    // A newline goes only if a visible character follows, and the lookahead leaves that character
    // in place: "a\nb\n\nc" becomes "a b\n c". Without this a phrase wrapped by the page would not
    // be found.
    return std::regex_replace(Run({"pdftotext", pdf, "-"}), std::regex("\n(?=\\S)"), " ");
  }
  static int Pictures(const std::string& pdf) {
    const std::string list = Run({"pdfimages", "-list", pdf});
    // Two lines of header, then one line per picture.
    return static_cast<int>(std::count(list.begin(), list.end(), '\n')) - 2;
  }
  static std::string PageSize(const std::string& pdf) {
    std::smatch size;
    // The match keeps iterators into this string, so it needs a name and must live as long as
    // `size` is read.
    const std::string info = Run({"pdfinfo", pdf});
    std::regex_search(info, size, std::regex("Page size: +([^\n]*)"));
    // Without a match the whole output is returned, so the failed expectation shows what pdfinfo
    // said.
    return size.size() > 1 ? size[1].str() : info;
  }

  std::filesystem::path folder;
};

// The orbits' starts are not set here, so the 0.4 and 0.4000001 expected on the sheet are the
// program's own defaults. The asterisks around "moi" are markup and must not reach the page.
const std::string kLesson =
    "[lesson]\nformat = quendra-lesson\nversion = 2\ntitle = Caos no mapa loxístico\n"
    "[formula]\ntext = R*x*(1-x)\nR = 3.9\n"
    "[run]\niterations = 40\n"
    "[explanation]\nDúas órbitas *moi* próximas.\n"
    "[question]\nEn que paso se separan?\n[answer]\nArredor do paso vinte.\n"
    "[question]\nPor que?\n[answer]\nPorque a distancia medra en cada paso.\n"
    "[notes]\nLembrade apagar o son.\n";

TEST_F(WorksheetTest, ItHoldsTheTitleTheSetUpAndTheQuestionsAndTheAnswersOnlyWhenAsked) {
  const std::string lesson = Write("caos.quendra", kLesson);
  const std::string sheet = (folder / "folla.pdf").string();
  const CommandResult r = Worksheet({lesson, sheet});
  ASSERT_TRUE(r.status.Success()) << r.status.Describe() << r.err;
  EXPECT_EQ(r.out, "");
  const std::string text = Text(sheet);
  for (const char* words : {"Caos no mapa loxístico", "Dúas órbitas moi próximas.",
                            "f(x) = R*x*(1-x); R = 3.9", "1º x₀ = 0.4; 2º x₀ = 0.4000001; 40 pasos",
                            "Preguntas", "1. En que paso se separan?", "2. Por que?"})
    EXPECT_THAT(text, HasSubstr(words));
  // One piece each of the answer label, both answers and the notes. "paso" alone would not do, as
  // the first question contains it too.
  for (const char* words : {"Resposta", "paso vinte", "medra", "apagar o son"})
    EXPECT_THAT(text, Not(HasSubstr(words)));
  EXPECT_EQ(Pictures(sheet), 1);  // the chart with its legend
  EXPECT_THAT(PageSize(sheet), HasSubstr("(A4)"));

  const std::string key = (folder / "chave.pdf").string();
  ASSERT_TRUE(Worksheet({lesson, key, "--answers"}).status.Success());
  const std::string keyText = Text(key);
  for (const char* words :
       {"Resposta: Arredor do paso vinte.", "Resposta: Porque a distancia medra en cada paso.",
        "Notas do profesor", "Lembrade apagar o son."})
    EXPECT_THAT(keyText, HasSubstr(words));
}

// The paper follows the locale, and the windows a lesson opens add their plots: the explorer's
// bifurcation diagram, λ and cobweb, and the separation window's plot.
TEST_F(WorksheetTest, LetterPaperWhereTheLocaleUsesItAndThePlotsOfTheOpenWindows) {
  // The texts come last: the windows' sections go before them.
  const std::string withWindows = Write(
      "ventas.quendra",
      std::regex_replace(kLesson, std::regex("\\[explanation\\]"),
                         "[explorer]\nopen = yes\nletter = R\nfrom = 3.5\nto = 4\nvalue = 3.9\n"
                         "[separation]\nopen = yes\n[explanation]"));
  const std::string sheet = (folder / "letter.pdf").string();
  const CommandResult r = Worksheet({withWindows, sheet}, "en_US.UTF-8");
  ASSERT_TRUE(r.status.Success()) << r.status.Describe() << r.err;
  EXPECT_THAT(PageSize(sheet), HasSubstr("(letter)"));
  // The chart, three plots from the explorer and one from the separation window: 1 + 3 + 1.
  EXPECT_EQ(Pictures(sheet), 5);
  const std::string text = Text(sheet);
  for (const char* words : {"Diagrama de bifurcación", "Expoñente de Lyapunov λ", "Teia",
                            "Separación das órbitas", "explorador: R de 3.5 a 4, en 3.9"})
    EXPECT_THAT(text, HasSubstr(words));
}

TEST_F(WorksheetTest, ABadLessonOrAPlaceThatCannotBeWrittenEndsWithStatus2AndTheReason) {
  // The bad number stands on the fifth line of the file, which the expected message names; in the
  // next lesson the version is on the third.
  const std::string bad = Write("mal.quendra",
                                "[lesson]\nformat = quendra-lesson\nversion = 2\n"
                                "[orbits]\nstart1 = tres\n");
  const std::string newer =
      Write("nova.quendra", "[lesson]\nformat = quendra-lesson\nversion = 9\n");
  const std::string sheet = (folder / "folla.pdf").string();
  // The first three cases fail on reading the lesson. The last has a good lesson but a target in a
  // folder that does not exist, so it gets as far as writing.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{bad, sheet}, bad + ", liña 5: 'tres' non é un número"},
      {{newer, sheet}, newer + ", liña 3: é dunha versión máis nova (9)"},
      {{(folder / "non.quendra").string(), sheet}, "non.quendra: No such file"},
      {{Write("ben.quendra", kLesson), (folder / "non" / "folla.pdf").string()},
       "Non se puido gardar " + (folder / "non" / "folla.pdf").string() + ": "},
  };
  for (const auto& [arguments, reason] : cases) {
    const CommandResult r = Worksheet(arguments);
    // The code counts only together with `exited`, so an end of another kind does not pass as
    // status 2.
    EXPECT_TRUE(r.status.exited && r.status.code == 2) << reason << ": " << r.status.Describe();
    EXPECT_THAT(r.err, HasSubstr("quendra: ")) << reason;
    EXPECT_THAT(r.err, HasSubstr(reason));
  }
  // Nothing written, not even half a file.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().extension(), ".quendra") << entry.path();

  // A wrong command line: the usage, status 2.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{bad}, {"--answers"}}) {
    // Worksheet() would put "--worksheet" in front, and this case is about "--answers" without it.
    // The other case has "--worksheet" with a lesson but no PDF path.
    const CommandResult r =
        arguments[0] == "--answers"
            ? RunCommand({ProgramUnderTest(), "--answers", bad}, {"DISPLAY=", "QT_QPA_PLATFORM="})
            : Worksheet(arguments);
    EXPECT_TRUE(r.status.exited && r.status.code == 2) << r.status.Describe();
    // Failed lessons end with status 2 as well; the usage text is what tells a wrong command line
    // from them.
    EXPECT_THAT(r.err, HasSubstr("Usage: quendra"));
  }
}

}  // namespace
