// Lessons through the window: opened from the built-in ones and from files, saved and opened
// again, and bad files refused without a change to the window.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <set>

#include "ChartMarkersView.h"
#include "ChartMenu.h"
#include "Classroom.h"
#include "Explorer.h"
#include "FormFixture.h"
#include "LessonExplanation.h"
#include "LessonSetup.h"
#include "Lessons.h"
#include "MathEdit.h"
#include "MathImage.h"
#include "PartingMarkerView.h"
#include "RunNotes.h"
#include "SeparationFollower.h"

namespace {

class LessonTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    // The note wait ends at once: every reading is a second later.
    form->SetClock([this] { return now += 1000; });
  }

  TLessons& Lessons() { return form->Classroom().Lessons(); }
  QString PathOf(const QString& name) const { return folder.filePath(name); }

  void Write(const QString& name, const std::string& text) {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  // Everything of the window a lesson sets.
  TLesson Window() {
    const TLessonOfWindow taken = LessonOfWindow(*form, TLesson{});
    EXPECT_TRUE(taken.lesson) << taken.error.toStdString();
    return taken.lesson.value_or(TLesson{});
  }

  QTemporaryDir folder;
  std::uint32_t now = 0;
};

// (note-on?, note) of each note message sent, running status resolved.
std::vector<std::pair<bool, int>> SentNotes(const std::vector<std::uint32_t>& messages) {
  std::vector<std::pair<bool, int>> notes;
  std::uint32_t status = 0;
  for (const std::uint32_t m : messages) {
    int note;
    if (m & 0x80) {
      status = m & 0xF0;
      note = (m >> 8) & 0x7F;
    } else {
      note = m & 0x7F;
    }
    if (status == 0x90 || status == 0x80) notes.emplace_back(status == 0x90, note);
  }
  return notes;
}

// The notes the run of the lesson's set-up plays, from the run's arithmetic alone.
std::vector<std::pair<bool, int>> ImpliedNotes(const TLesson& lesson) {
  TTBaum f;
  f.Compile(lesson.formula);
  for (const auto& [letter, value] : lesson.params) f.SetParam(letter, value);
  if (lesson.explorer.open) f.SetParam(lesson.explorer.letter, lesson.explorer.value);
  std::vector<double> starts;
  for (int i = 0; i < 3; ++i)
    if (lesson.orbitsOn[i]) starts.push_back(lesson.starts[i]);
  TResetRandom random;
  const TRunNotes run =
      RunNotes(f, starts, 0, lesson.iterations, lesson.noteLength, lesson.noteRange, random);
  std::vector<std::pair<bool, int>> notes;
  for (const TRunNoteEvent& e : run.events) notes.emplace_back(e.on, e.note & 0x7F);
  return notes;
}

TEST_F(LessonTest, EachBuiltInLessonOpensAndPlaysTheNotesItsSetUpImplies) {
  const QStringList lessons = TLessons::BuiltIn();
  ASSERT_GE(lessons.size(), 6);
  std::set<QString> titles;
  for (const QString& path : lessons) {
    SCOPED_TRACE(path.toStdString());
    MakeForm(QLocale(form->NumberLocale()));
    form->SetClock([this] { return now += 1000; });
    ASSERT_TRUE(Lessons().Open(path));
    ASSERT_TRUE(boxes.empty()) << boxes.back().message.toStdString();
    const TLesson& lesson = Lessons().Last();
    EXPECT_FALSE(lesson.explanation.empty());
    titles.insert(QString::fromStdString(lesson.title));
    ASSERT_NE(Lessons().Explanation(), nullptr);
    EXPECT_TRUE(Lessons().Explanation()->isVisible());
    EXPECT_EQ(Lessons().Explanation()->Text()->toPlainText().toStdString(), lesson.explanation);
    EXPECT_EQ(form->Explorer() != nullptr && form->Explorer()->isVisible(), lesson.explorer.open);
    // None of these maps leaves 0..1, so the run never draws a reset value and the orbits that
    // are switched off do not change what the others play.
    log->events.clear();
    form->Button1->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(SentNotes(Notes()), ImpliedNotes(lesson));
  }
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(lessons.size()));
}

// What the explanations say happens, happens.
TEST_F(LessonTest, TheBuiltInLessonsShowWhatTheirExplanationsSay) {
  auto openAndRun = [&](const QString& name) {
    MakeForm(QLocale(form->NumberLocale()));
    form->SetClock([this] { return now += 1000; });
    EXPECT_TRUE(Lessons().Open(":/lessons/" + name));
    form->Button1->click();
  };
  auto firstParting = [&](int a, int b) {
    const TFloatPointlist* lists[] = {form->Points1.get(), form->Points2.get(),
                                      form->Points3.get()};
    for (std::size_t n = 0; n < lists[a]->Count(); ++n) {
      const int range = form->Edit7->text().toInt();
      if (std::lround((*lists[a])[n].y * range) != std::lround((*lists[b])[n].y * range))
        return static_cast<int>(n);
    }
    return -1;
  };
  openAndRun("1-sensibilidade.quendra");
  EXPECT_EQ(firstParting(0, 1), 18);
  EXPECT_EQ(form->Recorder().Marker().Step(), 18);

  openAndRun("2-periodo-tres.quendra");
  EXPECT_EQ(form->Recorder().Marker().Step(), 21);
  // At the end the three orbits play the three notes of the 3-cycle at once.
  const std::size_t last = form->Points1->Count() - 1;
  std::set<int> chord;
  for (const auto* list : {form->Points1.get(), form->Points2.get(), form->Points3.get()})
    chord.insert(static_cast<int>(std::lround((*list)[last].y * 24)) - 12 + 60);
  EXPECT_EQ(chord, (std::set<int>{52, 60, 71}));

  openAndRun("5-redondeo.quendra");
  EXPECT_NE((*form->Points1)[54].y, 0.0);
  EXPECT_EQ((*form->Points1)[55].y, 0.0);
  EXPECT_EQ(form->Points1->Points().back().y, 0.0);
}

TEST_F(LessonTest, ALessonSavedAndOpenedGivesBackEveryField) {
  TLesson lesson;
  lesson.title = "Dúas letras";
  lesson.formula = "R*x*(1-x)+A/1000";
  lesson.params = {{'A', 0.25}, {'R', 3.56}};
  lesson.starts = {0.1, 0.30000000000000004, 0.7};
  lesson.orbitsOn = {false, true, true};
  lesson.iterations = 321;
  lesson.noteLength = 17;
  lesson.noteRange = -25;
  lesson.markParting = lesson.threeVoices = lesson.thickLines = true;
  lesson.markResets = lesson.precisionShadow = true;
  lesson.explorer = {true, 'R', 3.1, 3.9, 3.56};
  lesson.separation = {true, 'A', -1, 1, 0.25};
  lesson.explanation = "Liña un.\n\nLiña tres.";
  Write("in.quendra", WriteLesson(lesson));
  ASSERT_TRUE(Lessons().Open(PathOf("in.quendra")));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->Edit2->text(), "0,30000000000000004");  // the window's own writing

  Lessons().SaveTo(PathOf("out.quendra"));
  ASSERT_TRUE(boxes.empty());
  const TLessonFile saved = ReadLessonFile(PathOf("out.quendra"));
  ASSERT_TRUE(saved.lesson) << saved.error.toStdString();
  EXPECT_EQ(*saved.lesson, lesson);
  EXPECT_FALSE(QDir(folder.path()).entryList(QDir::Files).join(' ').contains(".tmp"));
}

TEST_F(LessonTest, ABadFileIsRefusedWithItsLineAndReasonAndTheWindowStaysAsItWas) {
  const std::string head = "[lesson]\nformat = quendra-lesson\nversion = 1\n";
  struct Case {
    QString name;
    std::string text;  // none: the file is not there
    QString said;
  };
  const std::vector<Case> cases = {
      {"missing.quendra", "", "No such file"},
      {"values.csv.quendra", "n,x1,x2,x3\n0,0.4,0.4,0.4\n",
       "liña 1: non é unha lección de Quendra"},
      {"newer.quendra", "[lesson]\nformat = quendra-lesson\nversion = 7\n",
       "liña 3: é dunha versión máis nova (7) ca esta do programa (1)"},
      {"formula.quendra", head + "[formula]\ntext = 3,83*x*(1-x\n",
       "liña 5: a fórmula non é válida: ')' falta !"},
      {"number.quendra", head + "[orbits]\nstart1 = 0,4\nstart2 = catro\n",
       "liña 6: 'catro' non é un número"},
      {"latin1.quendra", head + "title = Lecci\xf3n\n", "non é unha lección de Quendra"},
  };
  Write("values.csv.quendra", cases[1].text);
  for (std::size_t i = 2; i < cases.size(); ++i) Write(cases[i].name, cases[i].text);
  // Something to lose: a set-up of the user's own.
  form->TermEdit1->setText("3,9*x*(1-x)");
  form->Edit1->setText("0,25");
  form->CheckBox3->setChecked(true);
  const TLesson before = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    boxes.clear();
    EXPECT_FALSE(Lessons().Open(PathOf(c.name)));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].message.contains(QDir::toNativeSeparators(PathOf(c.name))));
    EXPECT_TRUE(boxes[0].message.contains(c.said)) << boxes[0].message.toStdString();
    EXPECT_EQ(Window(), before);
    EXPECT_EQ(Lessons().Explanation(), nullptr);
    EXPECT_EQ(form->Explorer(), nullptr);
  }
}

}  // namespace

TEST_F(LessonTest, OpeningALessonClearsTheChartOfTheLastRunAsAdianteDoes) {
  // A run with every marker: the parting line, the shadows' lines and the reset ticks.
  form->ChartMenu().PartingAction->setChecked(true);
  form->ChartMenu().PrecisionShadowAction->setChecked(true);
  form->MarkResetsAction()->setChecked(true);
  form->TermEdit1->setText(QStringLiteral("4*x*(1-x)"));
  form->Edit1->setText(QStringLiteral("0,3"));
  Run(80);
  TMathImage& chart = *form->Chart;
  const auto orbitPixels = [&] {
    const QImage image = chart.grab().toImage();
    return CountHue(image, Hue::Navy) + CountHue(image, Hue::Maroon) + CountHue(image, Hue::Teal);
  };
  ASSERT_GT(orbitPixels(), 200);
  ASSERT_FALSE(TChartMarkersView::Of(chart).Markers().empty());
  ASSERT_GT(form->SeparationFollower().Run().Steps(), 0);

  ASSERT_TRUE(Lessons().Open(TLessons::BuiltIn().front()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->OrbitPoints(i).Count(), 0u) << i;
  EXPECT_TRUE(TChartMarkersView::Of(chart).Markers().empty());
  EXPECT_FALSE(form->MarkerView().Step().has_value());
  EXPECT_EQ(form->SeparationFollower().Run().Steps(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(form->SeparationFollower().Run().Resets(i).empty());
  // Nothing of the orbits' colours is left: no curve, no line, no tick.
  EXPECT_EQ(orbitPixels(), 0);
}
