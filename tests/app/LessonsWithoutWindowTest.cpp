// The lessons over a stand-in for the window (TLessonWindow): a lesson opened hands its set-up
// over whole and shows its explanation, a refused file changes nothing and says why, and a save
// writes the window's set-up with the last lesson's title and explanation. No main window here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "LessonEditor.h"
#include "LessonExplanation.h"
#include "LessonFiles.h"
#include "Lessons.h"
#include "LongSave.h"

namespace {

// The overrides either note the call in `applied`, `boxes` or `forgotten`, or answer from a public
// field. A test therefore sets `taken`, `chart` or `plots` before it calls TLessons and reads the
// noted calls afterwards.
class StandInWindow : public TLessonWindow {
 public:
  TSetupTaken Setup() const override { return taken; }
  void ApplySetup(const TWindowSetup& setup) override { applied.push_back(setup); }
  void ShowErrorBox(const QString& message) override { boxes.push_back(message); }
  QWidget& DialogParent() override { return widget; }
  void ForgetRun() override { ++forgotten; }
  TLongSave& Saving() override { return saving; }
  const QLocale& NumberLocale() const override { return locale; }
  QImage ChartPictureWithLegend() override { return chart; }
  std::vector<TWorksheetPlot> OpenPlots() override { return plots; }

  // A set-up with no message stands for a window that can be saved. The refusing state is
  // std::nullopt with the message, as the failing save test sets it.
  TSetupTaken taken{TWindowSetup{}, {}};
  std::vector<TWindowSetup> applied;
  std::vector<QString> boxes;
  int forgotten = 0;
  // Must stay declared before `saving`, which is built with its address; members are destroyed in
  // reverse order, so the widget also outlives it.
  QWidget widget;
  TLongSave saving{&widget};
  // This locale writes a decimal comma, so a parameter of 3.5 is expected to read "R = 3,5" in the
  // editor's label.
  QLocale locale{QLocale::Galician, QLocale::Spain};
  QImage chart;
  std::vector<TWorksheetPlot> plots;
};

class LessonsWithoutWindowTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is built, which matters because StandInWindow holds a QWidget
  // and Qt allows no widget before a QApplication. The arguments are static since QApplication
  // keeps referring to argc and argv for its whole life.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "classroom_tests";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so an existing one is reused.
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  // gtest calls this after the members are built, and QSettings::setPath affects just the
  // QSettings objects created after it. A setting read in the constructor of a member would not
  // come from this folder.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // The remembered switches live in the test's own folder, and start off.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("settings"));
  }

  QString PathOf(const QString& name) const { return folder.filePath(name); }
  // Returns void because ASSERT_TRUE needs that. A failed open leaves this helper alone, with the
  // failure recorded, and the calling test goes on. Without the Text flag the bytes reach the disk
  // unchanged, so line numbers in the expected messages hold.
  void Write(const QString& name, const std::string& text) {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  // The order of these three matters: `lessons` is given `window`, so it must be built after it
  // and destroyed before it. The folder is built first and so removed last.
  QTemporaryDir folder;
  StandInWindow window;
  TLessons lessons{window, nullptr};
};

// Accented letters in the title and the explanation check that text survives the file's encoding,
// and the blank line in the explanation checks that paragraphs do.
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
  // The cast compares the set-up part alone; title and explanation do not belong to what the
  // window is handed. The comparison with Last() covers the whole lesson.
  EXPECT_EQ(window.applied[0], static_cast<const TWindowSetup&>(lesson));
  EXPECT_EQ(window.forgotten, 1);
  EXPECT_EQ(lessons.Last(), lesson);
  ASSERT_NE(lessons.Explanation(), nullptr);
  EXPECT_EQ(lessons.Explanation()->parentWidget(), &window.widget);
  // The text is laid out as paragraphs: the blank line in the source separates two blocks, and
  // toPlainText() puts a single newline between blocks.
  EXPECT_EQ(lessons.Explanation()->Text()->toPlainText(), "Liña un.\nLiña tres.");
}

TEST_F(LessonsWithoutWindowTest, EachBuiltInLessonReadsAndDiffersFromTheWindowsDefaults) {
  const QStringList builtIn = TLessons::BuiltIn();
  // Without a lower bound an empty list would skip the loop and the test would pass having read
  // nothing.
  ASSERT_GE(builtIn.size(), 6);
  for (const QString& path : builtIn) {
    SCOPED_TRACE(path.toStdString());
    const TLessonFile read = ReadLessonFile(path);
    // Has to be an ASSERT, since the lines after it dereference the optional.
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
  // The cases share one window. `boxes` is cleared for each, so exactly one message per refusal is
  // checked, while `applied` is left to gather, so the single check after the loop covers all the
  // cases.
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
  // Copies the set-up part of the lesson and drops its texts, so the title and explanation found
  // in the saved file can come only from the lesson opened before.
  TWindowSetup changed = opened;
  changed.formula = "3,9*x*(1-x)";
  changed.params.clear();
  changed.noteRange = 12;
  window.taken = {changed, {}};
  lessons.SaveTo(PathOf("out.quendra"));
  // The streamed message is evaluated only when the assertion fails, that is when a box exists, so
  // boxes[0] is not read from an empty vector.
  ASSERT_TRUE(window.boxes.empty()) << window.boxes[0].toStdString();
  const TLessonFile saved = ReadLessonFile(PathOf("out.quendra"));
  ASSERT_TRUE(saved.lesson) << saved.error.toStdString();
  // LessonOfSetup takes the set-up from its first argument and the texts from its second, the same
  // joining that the save is expected to make.
  EXPECT_EQ(*saved.lesson, LessonOfSetup(changed, opened));
  EXPECT_EQ(saved.lesson->title, opened.title);
}

TEST_F(LessonsWithoutWindowTest, ASaveThatCannotBeMadeWritesNothingAndSaysWhy) {
  // No set-up can be had, so the save must stop before it touches the disk and pass the window's
  // message on unchanged.
  window.taken = {std::nullopt, "'longo' is not a valid integer value"};
  lessons.SaveTo(PathOf("edit.quendra"));
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0], "'longo' is not a valid integer value");
  EXPECT_FALSE(QFile::exists(PathOf("edit.quendra")));

  // Now the set-up is good and the disk is what fails, as the target folder does not exist. Just
  // the start of the message is compared, because the rest depends on the path and the system.
  window.taken = {TWindowSetup{}, {}};
  window.boxes.clear();
  lessons.SaveTo(PathOf("no/such/folder/out.quendra"));
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_TRUE(window.boxes[0].startsWith("Non se puido gardar")) << window.boxes[0].toStdString();
}

// Takes the lesson by value, so the caller's stays as it was. The questions cover emphasis marks,
// a blank line followed by a list, and an empty answer.
TLesson WithTexts(TLesson lesson) {
  lesson.questions = {{"Cantas notas *distintas* soan?", "Tres."},
                      {"Por que?\n\n- unha liña", ""},
                      {"E en R = 4?", "Ningunha se repite."}};
  lesson.notes = "Deixade **cinco minutos**.";
  return lesson;
}

// The texts a teacher types reach the file, with the window's set-up at the moment of saving,
// which the editor names.
TEST_F(LessonsWithoutWindowTest, TheEditorsTextsReachTheSavedFileWithTheWindowsSetUp) {
  TWindowSetup setup;
  setup.formula = "R*x*(1-x)";
  setup.params = {{'R', 3.5}};
  window.taken = {setup, {}};
  lessons.OpenEditor();
  TLessonEditor* editor = lessons.Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->SetupLabel()->text().contains("f(x) = R*x*(1-x); R = 3,5"))
      << editor->SetupLabel()->text().toStdString();
  EXPECT_TRUE(editor->Title()->text().isEmpty());  // a new lesson starts empty

  editor->Title()->setText("  Miña lección\n");
  // Blank lines at both ends are trimmed on saving, while the one between the paragraph and the
  // list must stay.
  editor->Explanation()->setPlainText("\nPrimeiro parágrafo.\n\n- un\n- dous\n\n");
  editor->AddQuestionButton()->click();
  editor->Questions()->item(0, 0)->setText("Que ves?");
  editor->AddQuestionButton()->click();  // an empty row is no question
  editor->AddQuestionButton()->click();
  // Row 2, because row 1 was added and left empty. The file should hold two questions, and this
  // one looks like a section heading of the file format, so it must be written in a way that reads
  // back as text.
  editor->Questions()->item(2, 0)->setText("[notes]");
  editor->Questions()->item(2, 1)->setText("Unha liña que parece unha sección.");
  editor->Notes()->setPlainText("Só para min.");

  // The set-up changes after the editor opened: the save takes it as it is then.
  setup.noteRange = 12;
  window.taken = {setup, {}};
  editor->activateWindow();
  lessons.SaveTo(PathOf("out.quendra"));
  ASSERT_TRUE(window.boxes.empty()) << window.boxes[0].toStdString();
  const TLessonFile saved = ReadLessonFile(PathOf("out.quendra"));
  ASSERT_TRUE(saved.lesson) << saved.error.toStdString();
  TLesson expected = LessonOfSetup(setup, {});
  expected.title = "Miña lección";
  expected.explanation = "Primeiro parágrafo.\n\n- un\n- dous";
  expected.questions = {{"Que ves?", ""}, {"[notes]", "Unha liña que parece unha sección."}};
  expected.notes = "Só para min.";
  EXPECT_EQ(*saved.lesson, expected);
}

// An opened lesson fills the editor; "Nova lección" empties it, and nothing of the lesson opened
// before reaches the next save; a lesson opened later replaces every text, questions included.
TEST_F(LessonsWithoutWindowTest, TheTextsOfALessonOpenedEarlierNeverLeakIntoANewOne) {
  const TLesson first = WithTexts(AnotherLesson());
  Write("first.quendra", WriteLesson(first));
  ASSERT_TRUE(lessons.Open(PathOf("first.quendra")));
  lessons.OpenEditor();
  TLessonEditor* editor = lessons.Editor();
  EXPECT_EQ(editor->Title()->text().toStdString(), first.title);
  EXPECT_EQ(editor->Questions()->rowCount(), 3);
  EXPECT_EQ(editor->Texts().questions, first.questions);

  editor->NewLessonButton()->click();
  // Compares with a whole default TLesson, so any text left behind by the first lesson fails here,
  // before a save is tried.
  EXPECT_EQ(editor->Texts(), TLesson{});
  editor->Title()->setText("Outra");
  lessons.SaveTo(PathOf("new.quendra"));
  const TLessonFile saved = ReadLessonFile(PathOf("new.quendra"));
  ASSERT_TRUE(saved.lesson) << saved.error.toStdString();
  EXPECT_EQ(saved.lesson->title, "Outra");
  EXPECT_TRUE(saved.lesson->explanation.empty());
  EXPECT_TRUE(saved.lesson->questions.empty());
  EXPECT_TRUE(saved.lesson->notes.empty());

  TLesson second = AnotherLesson();
  second.title = "Segunda";
  Write("second.quendra", WriteLesson(second));
  // Opened again to refill the three questions that "Nova lección" removed; otherwise the second
  // lesson, which has none, would be replacing an empty table.
  ASSERT_TRUE(lessons.Open(PathOf("first.quendra")));
  ASSERT_TRUE(lessons.Open(PathOf("second.quendra")));
  const TLesson texts = lessons.Texts();
  EXPECT_EQ(texts.title, "Segunda");
  EXPECT_TRUE(texts.questions.empty());
  EXPECT_TRUE(texts.notes.empty());
  EXPECT_EQ(editor->Questions()->rowCount(), 0);
}

// The explanation window faces the class: the questions show, their answers and the teacher's
// notes only once asked for, and that choice is remembered.
TEST_F(LessonsWithoutWindowTest, TheAnswersAndNotesAreHiddenUntilAsked) {
  Write("in.quendra", WriteLesson(WithTexts(AnotherLesson())));
  ASSERT_TRUE(lessons.Open(PathOf("in.quendra")));
  TLessonExplanation* shown = lessons.Explanation();
  ASSERT_NE(shown, nullptr);
  QCheckBox* notes = shown->TeacherNotes();
  // Unticked because each test has a settings folder of its own, so no earlier choice can be found
  // there.
  EXPECT_FALSE(notes->isChecked());
  const QString hidden = shown->Text()->toPlainText();
  for (const char* text : {"Liña un.", "Preguntas", "Cantas notas distintas soan?", "Por que?",
                           "unha liña", "E en R = 4?"})
    EXPECT_TRUE(hidden.contains(QString::fromUtf8(text))) << text;
  for (const char* text : {"Tres.", "Ningunha se repite.", "cinco minutos", "Resposta"})
    EXPECT_FALSE(hidden.contains(QString::fromUtf8(text))) << text;

  notes->click();
  const QString all = shown->Text()->toPlainText();
  for (const char* text : {"Cantas notas distintas soan?", "Tres.", "Ningunha se repite.",
                           "Notas do profesor", "Deixade cinco minutos."})
    EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
  // The second answer is empty: no answer is said for it.
  EXPECT_EQ(all.count(QStringLiteral("Resposta:")), 2);

  // A second window shares no state with the first except the settings, so a ticked box here shows
  // that the click was stored.
  TLessonExplanation again(&window.widget);
  EXPECT_TRUE(again.TeacherNotes()->isChecked());
}

// "Gardar folla de traballo...": the name asked through the file dialog, the editor's texts and
// the window's chart in the PDF; the key adds the answers.
TEST_F(LessonsWithoutWindowTest, TheWorksheetEntriesWriteTheEditorsTextsAndTheChart) {
  window.chart = QImage(300, 120, QImage::Format_RGB32);
  window.chart.fill(Qt::darkBlue);
  lessons.OpenEditor();
  lessons.Editor()->Title()->setText("Folla do martes");
  lessons.Editor()->AddQuestionButton()->click();
  lessons.Editor()->Questions()->item(0, 0)->setText("Cantas notas soan?");
  lessons.Editor()->Questions()->item(0, 1)->setText("Dúas.");
  QStringList asked;
  // Stands in for the file dialog by answering at once. It keeps just the file name of the
  // suggestion and puts it in the test's folder, which is why the PDFs are later looked up under
  // their suggested names.
  lessons.SetFileDialog([&](bool save, const QString& caption, const QString& suggested,
                            const QString&, std::function<void(const QString&)> chosen) {
    EXPECT_TRUE(save);
    asked << caption;
    chosen(PathOf(QFileInfo(suggested).fileName()));
  });
  QMenu menu;
  lessons.AddMenu(menu);
  auto* entries = menu.findChild<QMenu*>(QStringLiteral("LessonsMenu"));
  ASSERT_NE(entries, nullptr);
  // Reads the PDF back through the external program pdftotext, which must be installed; "-" sends
  // its text to standard output.
  const auto text = [](const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
  };
  for (QAction* action : entries->actions()) {
    // The prefix matches both worksheet entries, with and without answers, so one loop triggers
    // the two in menu order, the order `asked` is compared in.
    if (!action->text().startsWith(QStringLiteral("Gardar folla de traballo"))) continue;
    action->trigger();
  }
  ASSERT_TRUE(window.boxes.empty()) << window.boxes[0].toStdString();
  EXPECT_EQ(asked,
            (QStringList{"Gardar folla de traballo", "Gardar folla de traballo con respostas"}));
  const QString sheet = text(PathOf("folla-de-traballo.pdf"));
  const QString key = text(PathOf("folla-con-respostas.pdf"));
  // No set-up is given in this test, so the formula expected is the one in a default TWindowSetup.
  for (const char* words : {"Folla do martes", "f(x) = 3,83*x*(1-x)", "1. Cantas notas soan?"}) {
    EXPECT_TRUE(sheet.contains(QString::fromUtf8(words))) << words << "\n" << sheet.toStdString();
    EXPECT_TRUE(key.contains(QString::fromUtf8(words))) << words;
  }
  EXPECT_FALSE(sheet.contains("Dúas."));
  EXPECT_TRUE(key.contains("Resposta: Dúas."));
}

}  // namespace
