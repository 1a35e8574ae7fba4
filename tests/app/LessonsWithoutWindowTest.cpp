// The lessons over a stand-in for the window (TLessonWindow): a lesson opened hands its set-up
// over whole and shows its explanation, a refused file changes nothing and says why, and a save
// writes the window's set-up with the last lesson's title and explanation. No main window here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "LessonExplanation.h"
#include "LessonFiles.h"
#include "Lessons.h"
#include "LongSave.h"

namespace {

class StandInWindow : public TLessonWindow {
 public:
  TSetupTaken Setup() const override { return taken; }
  void ApplySetup(const TWindowSetup& setup) override { applied.push_back(setup); }
  void ShowErrorBox(const QString& message) override { boxes.push_back(message); }
  QWidget& DialogParent() override { return widget; }
  void ForgetRun() override { ++forgotten; }
  TLongSave& Saving() override { return saving; }

  TSetupTaken taken{TWindowSetup{}, {}};
  std::vector<TWindowSetup> applied;
  std::vector<QString> boxes;
  int forgotten = 0;
  QWidget widget;
  TLongSave saving{&widget};
};

class LessonsWithoutWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "classroom_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString PathOf(const QString& name) const { return folder.filePath(name); }
  void Write(const QString& name, const std::string& text) {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  QTemporaryDir folder;
  StandInWindow window;
  TLessons lessons{window, nullptr};
};

TLesson AnotherLesson() {
  TLesson lesson;
  lesson.title = "Dúas letras";
  lesson.formula = "R*x*(1-x)+A/1000";
  lesson.params = {{'A', 0.25}, {'R', 3.56}};
  lesson.starts = {0.1, 0.2, 0.7};
  lesson.orbitsOn = {false, true, true};
  lesson.iterations = 321;
  lesson.thickLines = true;
  lesson.explorer = {true, 'R', 3.1, 3.9, 3.56};
  lesson.explanation = "Liña un.\n\nLiña tres.";
  return lesson;
}

TEST_F(LessonsWithoutWindowTest,
       AnOpenedLessonHandsItsWholeSetUpToTheWindowAndShowsItsExplanation) {
  const TLesson lesson = AnotherLesson();
  Write("in.quendra", WriteLesson(lesson));
  ASSERT_TRUE(lessons.Open(PathOf("in.quendra")));
  EXPECT_TRUE(window.boxes.empty());
  ASSERT_EQ(window.applied.size(), 1u);
  EXPECT_EQ(window.applied[0], static_cast<const TWindowSetup&>(lesson));
  EXPECT_EQ(window.forgotten, 1);
  EXPECT_EQ(lessons.Last(), lesson);
  ASSERT_NE(lessons.Explanation(), nullptr);
  EXPECT_EQ(lessons.Explanation()->parentWidget(), &window.widget);
  EXPECT_EQ(lessons.Explanation()->Text()->toPlainText().toStdString(), lesson.explanation);
}

TEST_F(LessonsWithoutWindowTest, EachBuiltInLessonReadsAndDiffersFromTheWindowsDefaults) {
  const QStringList builtIn = TLessons::BuiltIn();
  ASSERT_GE(builtIn.size(), 6);
  for (const QString& path : builtIn) {
    SCOPED_TRACE(path.toStdString());
    const TLessonFile read = ReadLessonFile(path);
    ASSERT_TRUE(read.lesson) << read.error.toStdString();
    EXPECT_FALSE(read.lesson->title.empty());
    EXPECT_NE(static_cast<const TWindowSetup&>(*read.lesson), TWindowSetup{});
  }
}

TEST_F(LessonsWithoutWindowTest, ARefusedFileSaysWhereAndWhyAndAppliesNothing) {
  const std::string head = "[lesson]\nformat = quendra-lesson\nversion = 1\n";
  const struct {
    QString name;
    std::string text;  // empty: the file is not there
    QString said;
  } cases[] = {
      {"missing.quendra", "", "No such file"},
      {"start.quendra", head + "[orbits]\nstart4 = 0,5\n", "liña 5: clave descoñecida 'start4'"},
      {"on.quendra", head + "[orbits]\non1 = si\n", "liña 5: 'si' non é yes nin no"},
      {"range.quendra", head + "[explorer]\nfrom = 4\nto = 3\n",
       "o intervalo acaba antes de comezar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    if (!c.text.empty()) Write(c.name, c.text);
    window.boxes.clear();
    EXPECT_FALSE(lessons.Open(PathOf(c.name)));
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_TRUE(window.boxes[0].contains(QDir::toNativeSeparators(PathOf(c.name))));
    EXPECT_TRUE(window.boxes[0].contains(c.said)) << window.boxes[0].toStdString();
  }
  EXPECT_TRUE(window.applied.empty());
  EXPECT_EQ(lessons.Explanation(), nullptr);
}

TEST_F(LessonsWithoutWindowTest, ASaveWritesTheWindowsSetUpWithTheLastLessonsTitleAndExplanation) {
  const TLesson opened = AnotherLesson();
  Write("in.quendra", WriteLesson(opened));
  ASSERT_TRUE(lessons.Open(PathOf("in.quendra")));
  TWindowSetup changed = opened;
  changed.formula = "3,9*x*(1-x)";
  changed.params.clear();
  changed.noteRange = 12;
  window.taken = {changed, {}};
  lessons.SaveTo(PathOf("out.quendra"));
  ASSERT_TRUE(window.boxes.empty()) << window.boxes[0].toStdString();
  const TLessonFile saved = ReadLessonFile(PathOf("out.quendra"));
  ASSERT_TRUE(saved.lesson) << saved.error.toStdString();
  EXPECT_EQ(*saved.lesson, LessonOfSetup(changed, opened));
  EXPECT_EQ(saved.lesson->title, opened.title);
}

TEST_F(LessonsWithoutWindowTest, ASaveThatCannotBeMadeWritesNothingAndSaysWhy) {
  window.taken = {std::nullopt, "'longo' is not a valid integer value"};
  lessons.SaveTo(PathOf("edit.quendra"));
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0], "'longo' is not a valid integer value");
  EXPECT_FALSE(QFile::exists(PathOf("edit.quendra")));

  window.taken = {TWindowSetup{}, {}};
  window.boxes.clear();
  lessons.SaveTo(PathOf("no/such/folder/out.quendra"));
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_TRUE(window.boxes[0].startsWith("Non se puido gardar")) << window.boxes[0].toStdString();
}

}  // namespace
