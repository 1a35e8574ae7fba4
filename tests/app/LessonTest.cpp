// Lessons through the window: opened from the built-in ones and from files, saved and opened
// again, and bad files refused without a change to the window.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "ChartMarkersView.h"
#include "ChartMenu.h"
#include "Classroom.h"
#include "Explorer.h"
#include "FormFixture.h"
#include "LessonExplanation.h"
#include "LessonFiles.h"
#include "Lessons.h"
#include "MathEdit.h"
#include "MathImage.h"
#include "PartingMarkerView.h"
#include "RunNotes.h"
#include "SeparationFollower.h"

namespace {

// Fixture for the lesson tests. FormTest supplies the form, the message boxes caught in boxes and
// the sound log; this class adds a temporary folder, removed with its files when the test ends,
// and a clock that moves by itself. A test that calls MakeForm gets another form and has to hand
// it the clock again before it plays a run.
class LessonTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // A fatal failure in SetUp makes googletest skip the test's body, so no test goes on to write
    // lessons into a folder that could not be made.
    ASSERT_TRUE(folder.isValid());
    // The note wait ends at once: every reading is a second later.
    form->SetClock([this] { return now += 1000; });
  }

  // Looked up through form at each call, so after MakeForm it gives the new form's lessons. A
  // reference kept from before MakeForm must not be used after it.
  TLessons& Lessons() { return form->Classroom().Lessons(); }
  QString PathOf(const QString& name) const { return folder.filePath(name); }

  // The length is passed along, so a null character inside the text reaches the file instead of
  // ending it. The ASSERT leaves just this helper: a caller goes on after a failed open.
  void Write(const QString& name, const std::string& text) {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  // Everything of the window a lesson sets.
  TWindowSetup Window() {
    // A set-up that cannot be taken comes back as an empty optional with its error. ASSERT cannot
    // be used in a function that returns a value, so the failure is recorded and a default set-up
    // returned for the caller to compare.
    const TSetupTaken taken = form->Setup();
    EXPECT_TRUE(taken.setup) << taken.error.toStdString();
    return taken.setup.value_or(TWindowSetup{});
  }

  QTemporaryDir folder;
  // Milliseconds of the test clock. The first reading gives 1000, the second 2000, whatever time
  // has really passed.
  std::uint32_t now = 0;
};

// (note-on?, note) of each note message sent, running status resolved.
std::vector<std::pair<bool, int>> SentNotes(const std::vector<std::uint32_t>& messages) {
  // A message is packed with its first byte lowest. 0x403C90 has the high bit of that byte set, so
  // it brings status 0x90 and note 0x3C = 60. A following 0x403E has no status byte: its lowest
  // byte is the note, 62, and it counts as a note-on under the status kept from before.
  std::vector<std::pair<bool, int>> notes;
  std::uint32_t status = 0;
  for (const std::uint32_t m : messages) {
    int note;
    if (m & 0x80) {
      // The mask drops the channel, so notes on different channels compare as equal. The status
      // stays for the messages after it, until another one replaces it.
      status = m & 0xF0;
      note = (m >> 8) & 0x7F;
    } else {
      note = m & 0x7F;
    }
    // Status 0 at the start, or that of another kind of message such as a program change (0xC0),
    // adds nothing. The velocity is not looked at: a note-on with velocity 0 would still be listed
    // as on.
    if (status == 0x90 || status == 0x80) notes.emplace_back(status == 0x90, note);
  }
  return notes;
}

// The notes the run of the lesson's set-up plays, from the run's arithmetic alone.
std::vector<std::pair<bool, int>> ImpliedNotes(const TLesson& lesson) {
  // Works from the lesson's fields and a formula object of its own, without touching the form, so
  // that the notes the window sends are checked against a second calculation and not against
  // themselves.
  TTBaum f;
  f.Compile(lesson.formula);
  for (const auto& [letter, value] : lesson.params) f.SetParam(letter, value);
  // Set after the params, so for a letter that stands in both places the explorer's value wins.
  if (lesson.explorer.open) f.SetParam(lesson.explorer.letter, lesson.explorer.value);
  // Holds the orbits that are on, packed together: with the second one off, the third start moves
  // to index 1.
  std::vector<double> starts;
  for (int i = 0; i < 3; ++i)
    if (lesson.orbitsOn[i]) starts.push_back(lesson.starts[i]);
  TResetRandom random;
  const TRunNotes run =
      RunNotes(f, starts, 0, lesson.iterations, lesson.noteLength, lesson.noteRange, random);
  std::vector<std::pair<bool, int>> notes;
  // Cut to seven bits as in SentNotes, so both lists hold the same kind of number and can be
  // compared directly.
  for (const TRunNoteEvent& e : run.events) notes.emplace_back(e.on, e.note & 0x7F);
  return notes;
}

TEST_F(LessonTest, EachBuiltInLessonOpensAndPlaysTheNotesItsSetUpImplies) {
  const QStringList lessons = TLessons::BuiltIn();
  ASSERT_GE(lessons.size(), 6);
  std::set<QString> titles;
  for (const QString& path : lessons) {
    SCOPED_TRACE(path.toStdString());
    // A new window for each lesson, so that a setting left by the previous lesson cannot hide one
    // that this lesson fails to set. The number locale is carried over from the old form.
    MakeForm(QLocale(FormControls(form).NumberLocale()));
    form->SetClock([this] { return now += 1000; });
    ASSERT_TRUE(Lessons().Open(path));
    // The message after << is evaluated on failure alone, so boxes.back() is not called on an
    // empty list.
    ASSERT_TRUE(boxes.empty()) << boxes.back().message.toStdString();
    const TLesson& lesson = Lessons().Last();
    EXPECT_FALSE(lesson.explanation.empty());
    titles.insert(QString::fromStdString(lesson.title));
    ASSERT_NE(Lessons().Explanation(), nullptr);
    EXPECT_TRUE(Lessons().Explanation()->isVisible());
    // Each paragraph and each question shows (formulas as written, without Markdown's
    // backticks), and none of the answers.
    const QString shown = Lessons().Explanation()->Text()->toPlainText();
    // Checked paragraph by paragraph, since the blank line between two of them in the lesson's
    // text need not appear the same way in the shown text. remove() changes the string it is
    // called on, hence the copy.
    for (const QString& paragraph : QString::fromStdString(lesson.explanation).split("\n\n"))
      EXPECT_TRUE(shown.contains(QString(paragraph).remove('`'))) << paragraph.toStdString();
    EXPECT_GE(lesson.questions.size(), 2u);
    for (const TLessonQuestion& question : lesson.questions) {
      EXPECT_TRUE(shown.contains(QString::fromStdString(question.text).remove('`')))
          << question.text;
      EXPECT_FALSE(question.answer.empty());
      EXPECT_FALSE(shown.contains(QString::fromStdString(question.answer).remove('`')))
          << question.answer;
    }
    // A null explorer counts as closed, so the lesson may either leave it unmade or keep it
    // hidden.
    EXPECT_EQ(form->Explorer() != nullptr && form->Explorer()->isVisible(), lesson.explorer.open);
    // None of these maps leaves 0..1, so the run never draws a reset value and the orbits that
    // are switched off do not change what the others play.
    log->events.clear();
    // The log was emptied just before, so Notes() holds what this click sent and nothing from
    // opening the lesson.
    FormControls(form).Button1()->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(SentNotes(Notes()), ImpliedNotes(lesson));
  }
  // The set drops duplicates, so equal sizes mean that no two built-in lessons share a title.
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(lessons.size()));
}

// What the explanations say happens, happens.
TEST_F(LessonTest, TheBuiltInLessonsShowWhatTheirExplanationsSay) {
  auto openAndRun = [&](const QString& name) {
    MakeForm(QLocale(FormControls(form).NumberLocale()));
    form->SetClock([this] { return now += 1000; });
    EXPECT_TRUE(Lessons().Open(":/lessons/" + name));
    FormControls(form).Button1()->click();
  };
  // Gives the first index at which orbits a and b (0 to 2) fall on different notes, or -1 if they
  // stay together. Values are compared after scaling and rounding: with a range of 24, 0.49 and
  // 0.51 both give 12, while 0.51 and 0.53 give 12 and 13 and so part. List b must be at least as
  // long as list a.
  auto firstParting = [&](int a, int b) {
    const TFloatPointlist* lists[] = {FormControls(form).Points1().get(),
                                      FormControls(form).Points2().get(),
                                      FormControls(form).Points3().get()};
    for (std::size_t n = 0; n < lists[a]->Count(); ++n) {
      const int range = FormControls(form).Edit7()->text().toInt();
      if (std::lround((*lists[a])[n].y * range) != std::lround((*lists[b])[n].y * range))
        return static_cast<int>(n);
    }
    return -1;
  };
  openAndRun("1-sensibilidade.quendra");
  EXPECT_EQ(firstParting(0, 1), 18);
  // The marker has to name the same step as the search through the points above, so the line on
  // the chart and the notes heard agree.
  EXPECT_EQ(FormControls(form).Recorder().Marker().Step(), 18);

  openAndRun("2-periodo-tres.quendra");
  EXPECT_EQ(FormControls(form).Recorder().Marker().Step(), 21);
  // At the end the three orbits play the three notes of the 3-cycle at once.
  const std::size_t last = FormControls(form).Points1()->Count() - 1;
  // Each last value becomes a note by round(y * 24) - 12 + 60, which spreads 0..1 over 48..72. A
  // value near 0.156 gives 4 and so note 52, 0.504 gives 12 and 60, 0.957 gives 23 and 71. Being a
  // set, it has three members only if the orbits stand at three different points of the cycle.
  std::set<int> chord;
  for (const auto* list : {FormControls(form).Points1().get(), FormControls(form).Points2().get(),
                           FormControls(form).Points3().get()})
    chord.insert(static_cast<int>(std::lround((*list)[last].y * 24)) - 12 + 60);
  EXPECT_EQ(chord, (std::set<int>{52, 60, 71}));

  openAndRun("5-redondeo.quendra");
  // Exact comparisons on purpose: the orbit must be truly 0 from rounding, not merely small. It is
  // still nonzero at index 54, is 0 at 55, and the last point is 0 too.
  EXPECT_NE((*FormControls(form).Points1())[54].y, 0.0);
  EXPECT_EQ((*FormControls(form).Points1())[55].y, 0.0);
  EXPECT_EQ(FormControls(form).Points1()->Points().back().y, 0.0);
}

TEST_F(LessonTest, ALessonSavedAndOpenedGivesBackEveryField) {
  // The lesson goes from text to file, into the window, out to a second file and back to a
  // TLesson. A field lost at any of these stages makes the final comparison fail.
  TLesson lesson;
  lesson.title = "Dúas letras";
  lesson.formula = "R*x*(1-x)+A/1000";
  lesson.params = {{'A', 0.25}, {'R', 3.56}};
  // The second start is the double just above 0.3. It needs 17 significant digits, so a writer
  // that rounds to fewer would give back 0.3 and fail the test.
  lesson.starts = {0.1, 0.30000000000000004, 0.7};
  lesson.orbitsOn = {false, true, true};
  lesson.iterations = 321;
  lesson.noteLength = 17;
  lesson.noteRange = -25;
  lesson.markParting = lesson.threeVoices = lesson.thickLines = true;
  lesson.markResets = lesson.precisionShadow = true;
  // The value at the end repeats R's 3.56 from the params, as the separation's 0.25 repeats A's,
  // so the lesson does not ask for two values of one letter.
  lesson.explorer = {true, 'R', 3.1, 3.9, 3.56};
  lesson.separation = {true, 'A', -1, 1, 0.25};
  lesson.explanation = "Liña un.\n\nLiña tres.";
  Write("in.quendra", WriteLesson(lesson));
  ASSERT_TRUE(Lessons().Open(PathOf("in.quendra")));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(FormControls(form).Edit2()->text(), "0,30000000000000004");  // the window's own writing

  Lessons().SaveTo(PathOf("out.quendra"));
  ASSERT_TRUE(boxes.empty());
  // Read straight from the file, without the window, so that the comparison shows what was written
  // and not what the window remembers.
  const TLessonFile saved = ReadLessonFile(PathOf("out.quendra"));
  ASSERT_TRUE(saved.lesson) << saved.error.toStdString();
  EXPECT_EQ(*saved.lesson, lesson);
  // A name with .tmp in it would mean that saving left its temporary file behind.
  EXPECT_FALSE(QDir(folder.path()).entryList(QDir::Files).join(' ').contains(".tmp"));
}

TEST_F(LessonTest, ABadFileIsRefusedWithItsLineAndReasonAndTheWindowStaysAsItWas) {
  using namespace std::string_literals;
  const std::string head = "[lesson]\nformat = quendra-lesson\nversion = 1\n";
  enum Make { Nothing, Text, Folder, Fifo, Socket, Elsewhere };
  struct Case {
    QString name;  // in the test's folder, or a path of the system's (Elsewhere)
    Make make;
    std::string text;
    QString said;  // the reason, with the line where there is one
  };
  // One fault per case. The null-character case needs the s suffix, because a plain literal would
  // end at the \0 and the file would hold no fault. The big file passes the limit by the length of
  // head. In "twice", Iterations repeats iterations: keys are matched without regard to case.
  const std::vector<Case> cases = {
      {"missing.quendra", Nothing, "", "No such file"},
      // Not regular files: refused before they are opened, in Galician (no "is a directory").
      {"cartafol.quendra", Folder, "", ".quendra: é un cartafol, non un ficheiro"},
      {"fifo.quendra", Fifo, "", ".quendra: é unha canalización (FIFO), non un ficheiro"},
      {"socket.quendra", Socket, "", ".quendra: é un socket, non un ficheiro"},
      {"/dev/null", Elsewhere, "", "/dev/null: é un dispositivo, non un ficheiro"},
      {"values.csv.quendra", Text, "n,x1,x2,x3\n0,0.4,0.4,0.4\n",
       "liña 1: non é unha lección de Quendra"},
      {"big.quendra", Text, head + std::string(kMaxLessonBytes, '#'),
       ".quendra: é demasiado grande para ser unha lección: ocupa máis de 1048576 bytes (1 MiB)"},
      {"latin1.quendra", Text, head + "title = Lecci\xf3n\n",
       "liña 4: o texto non está en UTF-8, a codificación das leccións"},
      {"nul.quendra", Text, head + "title = a\0b\n"s,
       "liña 4: ten un carácter nulo: non é un ficheiro de texto"},
      {"newer.quendra", Text, "[lesson]\nformat = quendra-lesson\nversion = 7\n",
       "liña 3: é dunha versión máis nova (7) ca esta do programa (2)"},
      {"noversion.quendra", Text, "[lesson]\nformat = quendra-lesson\n\n[run]\niterations = 5\n",
       "liña 1: falta a versión en [lesson] (version = 2)"},
      {"badversion.quendra", Text, "[lesson]\nformat = quendra-lesson\nversion = 1.5\n",
       "liña 3: a versión '1.5' non é un número enteiro positivo"},
      {"formula.quendra", Text, head + "[formula]\ntext = 3,83*x*(1-x\n",
       "liña 5: a fórmula non é válida: ')' falta !"},
      {"empty.quendra", Text, head + "[formula]\ntext =\n", "liña 5: a fórmula está baleira"},
      {"number.quendra", Text, head + "[orbits]\nstart1 = 0,4\nstart2 = catro\n",
       "liña 6: 'catro' non é un número"},
      {"huge.quendra", Text, head + "[orbits]\nstart1 = 1e999\n",
       "liña 5: '1e999' é demasiado grande para start1: os números van de "
       "-1.7976931348623157e+308 a 1.7976931348623157e+308"},
      {"tiny.quendra", Text, head + "[orbits]\nstart1 = 1e-400\n",
       "liña 5: '1e-400' está demasiado preto de 0 para start1: o menor número distinto de 0 é "
       "5e-324"},
      {"steps.quendra", Text, head + "[run]\niterations = 2147483648\n",
       "liña 5: '2147483648' non cabe en iterations, que vai de -2147483648 a 2147483647"},
      {"whole.quendra", Text, head + "[run]\nnote_length = 2,5\n",
       "liña 5: '2,5' non é un número enteiro"},
      {"switch.quendra", Text, head + "[chart]\nthick_lines = moito\n",
       "liña 5: 'moito' non é yes nin no"},
      {"letter.quendra", Text, head + "[explorer]\nletter = E\n",
       "liña 5: 'E' non é unha letra de parámetro"},
      {"backwards.quendra", Text, head + "[explorer]\nfrom = 4\nto = 2.5\n",
       "liña 6: o intervalo acaba antes de comezar (from é maior ca to)"},
      {"nowidth.quendra", Text, head + "[explorer]\nfrom = 3\nto = 3\n",
       "liña 6: o intervalo está baleiro (from é igual a to)"},
      {"line.quendra", Text, head + "[run]\niterations 500\n",
       "liña 5: a liña non é nin [sección] nin clave = valor"},
      {"section.quendra", Text, head + "[Sound]\n", "liña 4: sección descoñecida [Sound]"},
      {"key.quendra", Text, head + "[formula]\nE = 3\n", "liña 5: clave descoñecida 'E'"},
      {"twice.quendra", Text, head + "[run]\niterations = 5\nIterations = 6\n",
       "liña 6: a clave 'Iterations' está repetida"},
  };
  // Kept open while the cases run and closed at the end of the test.
  int socketHandle = -1;
  for (const Case& c : cases) {
    const QString path = PathOf(c.name);
    switch (c.make) {
      case Text:
        Write(c.name, c.text);
        break;
      case Folder:
        ASSERT_TRUE(QDir(folder.path()).mkdir(c.name));
        break;
      case Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
      case Socket: {
        socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // Strictly shorter than sun_path, so at least one zero byte of the cleared address is left
        // to end the name. A very long temporary path stops the test here instead of overrunning
        // the array.
        ASSERT_LT(name.size(), static_cast<qsizetype>(sizeof address.sun_path));
        std::memcpy(address.sun_path, name.constData(), name.size());
        // Binding is what creates the socket's entry in the folder; nothing needs to listen on it.
        ASSERT_EQ(::bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        break;
      }
      case Nothing:
      case Elsewhere:
        break;
    }
  }
  // Something to lose: a set-up of the user's own.
  FormControls(form).TermEdit1()->setText("3,9*x*(1-x)");
  FormControls(form).Edit1()->setText("0,25");
  FormControls(form).CheckBox3()->setChecked(true);
  // Taken after the edits and compared after each refusal, so a half-applied lesson would show up
  // in the case that caused it.
  const TWindowSetup before = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString path = c.make == Elsewhere ? c.name : PathOf(c.name);
    // Emptied for each case, so the count below means exactly one message per refused file.
    boxes.clear();
    // A FIFO with no writer would hold this call (and the window) up for good.
    EXPECT_FALSE(Lessons().Open(path));
    ASSERT_EQ(boxes.size(), 1u);
    const QString& said = boxes[0].message;
    EXPECT_TRUE(said.startsWith("Non se puido abrir a lección " + QDir::toNativeSeparators(path)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    EXPECT_FALSE(said.contains("is a directory")) << said.toStdString();  // Qt's own words
    EXPECT_EQ(Window(), before);
    // No lesson has opened in this form, so neither the explanation nor the explorer may have been
    // made, not even hidden.
    EXPECT_EQ(Lessons().Explanation(), nullptr);
    EXPECT_EQ(form->Explorer(), nullptr);
  }
  ::close(socketHandle);
}

// "Abrir lección..." of a FIFO through the desktop's own dialog: refused with its reason, and the
// window goes on answering.
TEST_F(LessonTest, AFifoChosenInTheOpenDialogIsRefused) {
  const QString path = PathOf("fifo.quendra");
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  QMenu menu;
  Lessons().AddMenu(menu);
  QMenu* lessons = menu.findChild<QMenu*>(QStringLiteral("LessonsMenu"));
  ASSERT_NE(lessons, nullptr);
  QAction* open = nullptr;
  for (QAction* action : lessons->actions())
    if (action->text() == QStringLiteral("Abrir lección...")) open = action;
  ASSERT_NE(open, nullptr);
  // Returns with the dialog still open, so the test can look for it among the top-level widgets
  // afterwards.
  open->trigger();
  QFileDialog* dialog = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(widget); d && d->isVisible()) dialog = d;
  ASSERT_NE(dialog, nullptr);
  dialog->selectFile(path);
  // Queued, so that it runs inside the event loop of the wait below. It is named through QDialog
  // because QFileDialog declares its own accept as protected; being virtual, the file dialog's
  // version is the one that runs.
  QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
  // Ends as soon as a message box is caught. The ten seconds are the limit after which a window
  // that no longer answers fails the test.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.empty(); }, 10000));
  EXPECT_TRUE(boxes[0].message.contains(": é unha canalización (FIFO), non un ficheiro"))
      << boxes[0].message.toStdString();
  EXPECT_EQ(Lessons().Explanation(), nullptr);
}

// A lesson is saved only when it will read back: every built-in lesson and a set of window
// set-ups edited by hand open again to the same window; a formula that does not compile is refused
// at saving with the engine's message, and nothing is written.
TEST_F(LessonTest, EveryBuiltInLessonAndEditedWindowSavesAndOpensToTheSameWindow) {
  const QString saved = PathOf("saved.quendra");
  // Saves the present window, opens the file in a new one and compares the two. The same file name
  // serves each time, so from the second call on this also covers saving over an existing lesson.
  auto roundTrip = [&](const std::string& what) {
    SCOPED_TRACE(what);
    const TWindowSetup before = Window();
    // A copy and not a reference, because MakeForm below replaces the form whose lessons it comes
    // from.
    const TLesson last = Lessons().Last();
    boxes.clear();
    Lessons().SaveTo(saved);
    ASSERT_TRUE(boxes.empty()) << boxes[0].message.toStdString();
    // In a new form the set-up can come only from the file, not from what the old window still
    // held.
    MakeForm(QLocale(FormControls(form).NumberLocale()));
    ASSERT_TRUE(Lessons().Open(saved));
    ASSERT_TRUE(boxes.empty()) << boxes[0].message.toStdString();
    EXPECT_EQ(Window(), before);
    EXPECT_EQ(Lessons().Last().title, last.title);
    EXPECT_EQ(Lessons().Last().explanation, last.explanation);
    // Hidden files are listed too, so a temporary file left under a dotted name would also be
    // found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("saved.quendra")});
  };
  for (const QString& path : TLessons::BuiltIn()) {
    MakeForm(QLocale(FormControls(form).NumberLocale()));
    ASSERT_TRUE(Lessons().Open(path));
    roundTrip(path.toStdString());
  }
  // Each edit runs on a new form and is then put through roundTrip. The values sit at the edges: a
  // note length of 0, a negative note range, a start with 17 digits and a tiny negative one with
  // an exponent.
  const std::vector<std::pair<std::string, std::function<void()>>> edits = {
      {"two letters, the explorer at R",
       [&] {
         FormControls(form).TermEdit1()->setText("R*x*(1-x)+A/1000");
         FormControls(form).TermEdit1()->CheckTerm();
         FormControls(form).Edit1()->setText("0,1");
         FormControls(form).Edit2()->setText("0,30000000000000004");
         FormControls(form).CheckBox1()->setChecked(false);
         FormControls(form).CheckBox3()->setChecked(true);
         FormControls(form).Edit5()->setText("1234");
         FormControls(form).Edit6()->setText("0");
         FormControls(form).Edit7()->setText("-5");
         FormControls(form).ChartMenu().PartingAction->setChecked(true);
         FormControls(form).ChartMenu().ThreeVoicesAction->setChecked(true);
         form->Classroom().ThickLinesAction->setChecked(true);
         FormControls(form).OpenExplorer();
         // The range comes before the value, so that 3.56 is set when the explorer already spans
         // 3.1 to 3.9.
         form->Explorer()->SetRange(3.1, 3.9);
         form->Explorer()->SetValue(3.56);
       }},
      {"the tent map with the separation window",
       [&] {
         FormControls(form).TermEdit1()->setText("U*(0,5-ABS(X-0,5))");
         FormControls(form).TermEdit1()->CheckTerm();
         FormControls(form).Edit1()->setText("-2,5e-300");
         FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(true);
         FormControls(form).MarkResetsAction()->setChecked(true);
         FormControls(form).OpenSeparation();
       }},
  };
  for (const auto& [what, edit] : edits) {
    MakeForm(QLocale(FormControls(form).NumberLocale()));
    edit();
    roundTrip(what);
  }

  // What would not read back is refused, with the engine's own words, before and after the dialog.
  const std::vector<std::pair<QString, QString>> refused = {
      {"", "a fórmula está baleira"},
      {"2X", "a fórmula non é válida: Error de sintaxis !"},
      {"3,83*x*(1-x", "a fórmula non é válida: ')' falta !"},
  };
  for (const auto& [formula, reason] : refused) {
    SCOPED_TRACE(formula.toStdString());
    // Removes what the round trips or an earlier case left, so an empty folder afterwards proves
    // that the refused save wrote nothing. If there is no such file the call just returns false.
    QFile::remove(saved);
    MakeForm(QLocale(FormControls(form).NumberLocale()));
    FormControls(form).TermEdit1()->setText(formula);
    boxes.clear();
    Lessons().SaveTo(saved);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Non se gardou a lección " + QDir::toNativeSeparators(saved) +
                                    ", porque non se podería abrir: " + reason + ".");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    bool asked = false;
    Lessons().SetFileDialog([&](bool, const QString&, const QString&, const QString&,
                                std::function<void(const QString&)>) { asked = true; });
    QMenu menu;
    Lessons().AddMenu(menu);
    for (QAction* action : menu.findChild<QMenu*>(QStringLiteral("LessonsMenu"))->actions())
      if (action->text() == QStringLiteral("Gardar lección...")) action->trigger();
    EXPECT_FALSE(asked);
    // The boxes were not emptied after SaveTo, so the menu's message is the second one. Its
    // wording differs, as no path has been chosen yet.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].message,
              "Non se pode gardar a lección, porque non se podería abrir: " + reason + ".");
  }
}

}  // namespace

TEST_F(LessonTest, OpeningALessonClearsTheChartOfTheLastRunAsAdianteDoes) {
  // A run with every marker: the parting line, the shadows' lines and the reset ticks.
  FormControls(form).ChartMenu().PartingAction->setChecked(true);
  FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(true);
  FormControls(form).MarkResetsAction()->setChecked(true);
  FormControls(form).TermEdit1()->setText(QStringLiteral("4*x*(1-x)"));
  FormControls(form).Edit1()->setText(QStringLiteral("0,3"));
  Run(80);
  TMathImage& chart = *FormControls(form).Chart();
  // Counts the pixels in the three orbit colours. Each call grabs the chart anew, so the same
  // lambda serves before and after the lesson is opened.
  const auto orbitPixels = [&] {
    const QImage image = chart.grab().toImage();
    return CountHue(image, Hue::Navy) + CountHue(image, Hue::Maroon) + CountHue(image, Hue::Teal);
  };
  // This and the next two checks make sure that there is something to clear. Without them the
  // zeros expected below would also hold for a run that drew nothing.
  ASSERT_GT(orbitPixels(), 200);
  ASSERT_FALSE(TChartMarkersView::Of(chart).Markers().empty());
  ASSERT_GT(FormControls(form).SeparationFollower().Run().Steps(), 0);

  // Opened but not run, so any point, marker or step found below would be left from the earlier
  // run.
  ASSERT_TRUE(Lessons().Open(TLessons::BuiltIn().front()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FormControls(form).OrbitPoints(i).Count(), 0u) << i;
  EXPECT_TRUE(TChartMarkersView::Of(chart).Markers().empty());
  EXPECT_FALSE(FormControls(form).MarkerView().Step().has_value());
  EXPECT_EQ(FormControls(form).SeparationFollower().Run().Steps(), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(FormControls(form).SeparationFollower().Run().Resets(i).empty());
  // Nothing of the orbits' colours is left: no curve, no line, no tick.
  EXPECT_EQ(orbitPixels(), 0);
}
