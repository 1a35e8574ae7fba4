// Runs of "Adiante!" through the window, with the recording fake MIDI device.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "FormFixture.h"
#include "NoteNumber.h"

namespace {

constexpr std::uint32_t NoteOnWithStatus(int note) {
  return 0x90u | note << 8 | 100u << 16;
}
constexpr std::uint32_t NoteOffWithStatus(int note) {
  return 0x80u | note << 8 | 100u << 16;
}
constexpr std::uint32_t Running(int note) {
  return static_cast<std::uint32_t>(note) | 100u << 8;
}

int NoteNumberOf(double x) {
  return NoteNumber(x, 24, 12) & 0x7F;
}

std::vector<double> Xs(const TFloatPointlist& points) {
  std::vector<double> xs;
  for (const TFloatPoint& p : points.Points()) xs.push_back(p.x);
  return xs;
}

}  // namespace

TEST_F(FormTest, DefaultFirstStepPlaysNote70ForTheTwoCheckedOrbits) {
  Run(1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Notes(), (std::vector<std::uint32_t>{NoteOnWithStatus(70), Running(70),
                                                 NoteOffWithStatus(70), Running(70)}));
  // Orbit 3 is silent but recorded.
  ASSERT_EQ(FormControls(form).Points3()->Count(), 2u);
  EXPECT_EQ((*FormControls(form).Points3())[0].y, 0.4000002);
  EXPECT_NEAR((*FormControls(form).Points3())[1].y, Logistic(0.4000002), 1e-12);
  EXPECT_NEAR((*FormControls(form).Points1())[1].y, Logistic(0.4), 1e-12);
  EXPECT_EQ((*FormControls(form).Points1())[1].x, 1.0);
}

TEST_F(FormTest, NoStepsLeavesOnlyTheStartingPointsAndEmptyAxes) {
  Run(1);
  Run(0);
  EXPECT_EQ(Notes().size(), 4u);  // only the first run's
  for (const TFloatPointlist* points :
       {FormControls(form).Points1().get(), FormControls(form).Points2().get(),
        FormControls(form).Points3().get()}) {
    ASSERT_EQ(points->Count(), 1u);
    EXPECT_EQ((*points)[0].x, 0.0);
  }
  EXPECT_EQ(FormControls(form).Chart()->d2WorldX1(), -1.0);
  EXPECT_EQ(FormControls(form).Chart()->d2WorldXW(), 101.0);
  EXPECT_EQ(FormControls(form).Chart()->d2WorldY1(), -1.0);
  EXPECT_DOUBLE_EQ(FormControls(form).Chart()->d2WorldYW(), 2.2);
  EXPECT_EQ(CountHue(FormControls(form).Chart()->Image(), Hue::Navy), 0);
}

TEST_F(FormTest, ValuesAboveOneAreResetFromTheWindowsOwnSequence) {
  FormControls(form).Edit1()->setText("2");
  FormControls(form).Edit2()->setText("1");  // exactly 1 is kept
  Run(1);
  EXPECT_EQ((*FormControls(form).Points1())[0].y, 2.0);
  EXPECT_EQ((*FormControls(form).Points1())[1].y, Logistic(0.0));
  EXPECT_EQ((*FormControls(form).Points2())[1].y, Logistic(1.0));
  // The sequence goes on from run to run: the next reset value is 0.03.
  Run(1);
  EXPECT_NEAR((*FormControls(form).Points1())[1].y, Logistic(0.03), 1e-12);
  // A new window starts the sequence anew.
  MakeForm(QLocale(QLocale::Galician, QLocale::Spain));
  FormControls(form).Edit1()->setText("2");
  Run(1);
  EXPECT_EQ((*FormControls(form).Points1())[1].y, Logistic(0.0));
}

TEST_F(FormTest, RunawayValueEndsTheRunAtStep6WithItsPointsKept) {
  FormControls(form).Edit1()->setText("-0,5");
  Run(20);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, QStringLiteral("Invalid floating point operation."));
  EXPECT_EQ(boxes[0].caption, QGuiApplication::applicationDisplayName());
  EXPECT_EQ(FormControls(form).Points1()->Count(), 7u);
  EXPECT_EQ(FormControls(form).Points2()->Count(), 7u);
  EXPECT_NEAR((*FormControls(form).Points1())[6].y, -7.94e34, 0.01e34);
  // Five whole steps of two notes each; orbit 1 fails before anything sounds in step 6.
  EXPECT_EQ(Notes().size(), 20u);
  EXPECT_EQ(FormControls(form).RunDepth(), 0);
}

TEST_F(FormTest, FailingNoteSwitchesOffTheNotesItsStepAlreadyStarted) {
  FormControls(form).Edit2()->setText("-0,5");
  Run(20);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, QStringLiteral("Invalid floating point operation."));
  // Step 6 started orbit 1's note before orbit 2 failed; that note does not keep sounding.
  const std::vector<std::uint32_t> notes = Notes();
  ASSERT_EQ(notes.size(), 5u * 4 + 2);
  const int note = NoteNumberOf((*FormControls(form).Points1())[6].y);
  EXPECT_EQ(notes[20], NoteOnWithStatus(note));
  EXPECT_EQ(notes[21], NoteOffWithStatus(note));
}

TEST_F(FormTest, BadInputEndsTheClickBeforeAnythingChanges) {
  Run(3);
  const TFloatPointlist* before = FormControls(form).Points1().get();
  const std::size_t sent = Notes().size();
  FormControls(form).Button2()->click();  // "Para!" while idle
  FormControls(form).Edit3()->setText("abc");
  FormControls(form).Edit5()->setText("x");  // reported only after the third starting value
  FormControls(form).Button1()->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, QStringLiteral("'abc' is not a valid floating point value."));
  EXPECT_EQ(FormControls(form).Points1().get(), before);
  EXPECT_EQ(Notes().size(), sent);
  EXPECT_FALSE(FormControls(form).StopRequested());

  FormControls(form).Edit3()->setText("0,4");
  FormControls(form).Button1()->click();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].message, QStringLiteral("'x' is not a valid integer value."));
}

TEST_F(FormTest, DecimalSeparatorFollowsTheLocale) {
  FormControls(form).Edit1()->setText("0.4");
  Run(1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, QStringLiteral("'0.4' is not a valid floating point value."));

  // Where the separator is a point, the stored defaults are written with it and run as they are.
  boxes.clear();
  MakeForm(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(FormControls(form).Edit1()->text(), QStringLiteral("0.4"));
  Run(1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Notes().back(), Running(70));
  FormControls(form).Edit2()->setText("0,4000001");
  Run(1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, QStringLiteral("'0,4000001' is not a valid floating point value."));
}

TEST_F(FormTest, ParaEndsTheRunAfterTheStepInProgress) {
  DuringStep(*form, 10, [this] { FormControls(form).Button2()->click(); });
  Run(50);
  EXPECT_EQ(FormControls(form).Points1()->Count(), 11u);
  EXPECT_TRUE(FormControls(form).StopRequested());
  // A "Para!" while idle does nothing to the next run.
  Run(5);
  EXPECT_EQ(FormControls(form).Points1()->Count(), 6u);
}

TEST_F(FormTest, ParaAtAMultipleOf100LeavesTheChartClearedWithNewAxes) {
  DuringStep(*form, 100, [this] { FormControls(form).Button2()->click(); });
  Run(500);
  EXPECT_EQ(FormControls(form).Points1()->Count(), 101u);
  EXPECT_EQ(FormControls(form).Chart()->d2WorldX1(), 100.0);
  EXPECT_EQ(FormControls(form).Chart()->d2WorldXW(), 101.0);
  EXPECT_EQ(CountHue(FormControls(form).Chart()->Image(), Hue::Navy), 0);
  EXPECT_EQ(CountHue(FormControls(form).Chart()->Image(), Hue::Maroon), 0);
}

TEST_F(FormTest, FullDefaultRunEndsWithTheRectangleFrom500To601) {
  Run(500);
  EXPECT_EQ(FormControls(form).Points1()->Count(), 501u);
  EXPECT_EQ(FormControls(form).Chart()->d2WorldX1(), 500.0);
  EXPECT_EQ(FormControls(form).Chart()->d2WorldXW(), 101.0);
  EXPECT_DOUBLE_EQ(FormControls(form).Chart()->d2WorldY1(), -0.2);
  EXPECT_DOUBLE_EQ(FormControls(form).Chart()->d2WorldYW(), 1.4);
  EXPECT_EQ(CountHue(FormControls(form).Chart()->Image(), Hue::Navy), 0);
  EXPECT_EQ(Notes().size(), 500u * 4);
}

TEST_F(FormTest, NestedRunReplacesTheListsAndTheOuterRunAppendsToThem) {
  DuringStep(*form, 5, [this] {
    FormControls(form).Edit5()->setText("3");
    FormControls(form).Button1()->click();  // runs to its own end inside step 5 of the outer run
  });
  Run(10);
  EXPECT_EQ(Xs(*FormControls(form).Points1()), (std::vector<double>{0, 1, 2, 3, 6, 7, 8, 9, 10}));
  EXPECT_EQ(FormControls(form).RunDepth(), 0);
}

TEST_F(FormTest, OneParaEndsNestedRunsTogether) {
  DuringStep(*form, 5, [this] {
    DuringStep(*form, 3, [this] { FormControls(form).Button2()->click(); });
    FormControls(form).Edit5()->setText("40");
    FormControls(form).Button1()->click();
  });
  Run(50);
  // The inner run stopped at its step 3, the outer one at the end of its step 5.
  EXPECT_EQ(Xs(*FormControls(form).Points1()), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(Notes().size(), (5u + 3u) * 4);
}

TEST_F(FormTest, UncheckedOrbitIsSilentAndUndrawnButStillRecorded) {
  DuringStep(*form, 5, [this] { FormControls(form).CheckBox2()->setChecked(false); });
  Run(20);
  EXPECT_EQ(FormControls(form).Points2()->Count(), 21u);
  EXPECT_EQ(Notes().size(), 5u * 4 + 15u * 2);
  const QImage image = FormControls(form).Chart()->Image();
  const int afterStep6 =
      static_cast<int>(std::ceil(FormControls(form).Chart()->Mapping().XToPixel(6.5)));
  EXPECT_GT(CountHue(image, Hue::Maroon, 0, afterStep6 - 1), 0);
  EXPECT_EQ(CountHue(image, Hue::Maroon, afterStep6), 0);
  EXPECT_GT(CountHue(image, Hue::Navy, afterStep6), 0);
}

TEST_F(FormTest, ClosingTheWindowDuringARunEndsItOnlyAfterTheRun) {
  bool visibleDuringRun = false;
  DuringStep(*form, 3, [this] { form->close(); });
  DuringStep(*form, 8, [&] { visibleDuringRun = form->isVisible(); });
  Run(10);
  EXPECT_TRUE(visibleDuringRun);
  EXPECT_EQ(FormControls(form).Points1()->Count(), 11u);
  EXPECT_TRUE(form->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, NoteWaitSpinsAcrossTheWrapOfTheMillisecondCounter) {
  std::uint32_t now = 0xFFFFFFF0u;
  int reads = 0;
  form->SetClock([&] {
    ++reads;
    return now++;
  });
  Run(1, 50);
  // t0 and then one reading per millisecond until 50 have passed.
  EXPECT_EQ(reads, 1 + 50);
  EXPECT_EQ(Notes().size(), 4u);
}

TEST_F(FormTest, EveryLinePieceIsOnScreenWhenAFastRunEnds) {
  Run(250);
  QCoreApplication::processEvents();
  const QImage drawn = FormControls(form).Chart()->Image();
  QScreen* screen = form->screen();
  const QImage shown = screen->grabWindow(form->winId()).toImage().convertToFormat(drawn.format());
  ASSERT_GE(shown.width(), drawn.width());
  const QRect edit = FormControls(form).TermEdit1()->geometry();
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (edit.contains(x, y)) continue;
      differing += shown.pixel(x, y) != drawn.pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
  // Orbit 2 is drawn over orbit 1, which it follows closely.
  EXPECT_GT(CountHue(drawn, Hue::Maroon), 0);
}

TEST_F(FormTest, AnyTextInTheSixEditsEndsWithTheErrorBoxOrANormalRun) {
  const QString defaults[] = {FormControls(form).Edit1()->text(),
                              FormControls(form).Edit2()->text(),
                              FormControls(form).Edit3()->text()};
  QLineEdit* const edits[] = {FormControls(form).Edit1(), FormControls(form).Edit2(),
                              FormControls(form).Edit3(), FormControls(form).Edit5(),
                              FormControls(form).Edit6(), FormControls(form).Edit7()};
  const struct {
    int edit;  // 0 to 5: Edit1, Edit2, Edit3, Edit5, Edit6, Edit7
    const char* text;
    const char* formula;  // null: the default one
    const char* message;  // empty: the run goes to its end
    std::size_t points;   // in each list after the run
  } cases[] = {
      {0, "1e309", nullptr, "'1e309' is not a valid floating point value.", 0},
      {1, "-1e309", nullptr, "'-1e309' is not a valid floating point value.", 0},
      {2, "", nullptr, "'' is not a valid floating point value.", 0},
      {0, "   ", nullptr, "'   ' is not a valid floating point value.", 0},
      {0, "nan", nullptr, "Invalid floating point operation.", 2},  // a checked orbit's NaN
      {2, "nan", nullptr, "", 4},                                   // unchecked: only recorded
      {0, "inf", nullptr, "", 4},                                   // above 1: reset
      {0, "-inf", nullptr, "Invalid floating point operation.", 2},
      {1, "-1e100", nullptr, "Invalid floating point operation.", 2},
      // A constant formula draws the first piece from a start that is not finite or far off.
      {0, "nan", "0,5", "", 4},
      {0, "-inf", "0,5", "", 4},
      {1, "-1e300", "0,5", "", 4},
      {3, "-2147483648", nullptr, "", 1},
      {3, "2147483648", nullptr, "'2147483648' is not a valid integer value.", 0},
      {3, "99999999999999999999", nullptr, "'99999999999999999999' is not a valid integer value.",
       0},
      {4, "-2147483648", nullptr, "", 4},
      {5, "-2147483648", nullptr, "", 4},
      {5, "2147483647", nullptr, "", 4},
      {5, "1e3", nullptr, "'1e3' is not a valid integer value.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in edit " + std::to_string(c.edit));
    for (int i = 0; i < 3; ++i) edits[i]->setText(defaults[i]);
    FormControls(form).Edit5()->setText(QStringLiteral("3"));
    FormControls(form).Edit6()->setText(QStringLiteral("0"));
    FormControls(form).Edit7()->setText(QStringLiteral("24"));
    FormControls(form).TermEdit1()->setText(
        QString::fromUtf8(c.formula ? c.formula : "3,83*x*(1-x)"));
    edits[c.edit]->setText(QString::fromUtf8(c.text));
    boxes.clear();
    const TFloatPointlist* before = FormControls(form).Points1().get();
    FormControls(form).Button1()->click();
    EXPECT_EQ(FormControls(form).RunDepth(), 0);
    if (*c.message != '\0') {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].message, QString::fromUtf8(c.message));
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    if (c.points == 0) {
      EXPECT_EQ(FormControls(form).Points1().get(), before);
      continue;
    }
    EXPECT_EQ(FormControls(form).Points1()->Count(), c.points);
    EXPECT_EQ(FormControls(form).Points3()->Count(), c.points);
    // The lists redraw as they are, odd values and all, also the unchecked orbit's; the orbit with
    // the odd start is then drawn alone, as the constant formula lays all three on one line.
    FormControls(form).CheckBox3()->setChecked(true);
    FormControls(form).RedrawChart();
    FormControls(form).CheckBox3()->setChecked(false);
    if (c.formula != nullptr) {
      QCheckBox* const switches[] = {FormControls(form).CheckBox1(), FormControls(form).CheckBox2(),
                                     FormControls(form).CheckBox3()};
      for (int i = 0; i < 3; ++i) switches[i]->setChecked(i == c.edit);
      FormControls(form).RedrawChart();
      EXPECT_GT(
          CountHue(FormControls(form).Chart()->Image(), c.edit == 0 ? Hue::Navy : Hue::Maroon), 0);
      for (int i = 0; i < 3; ++i) switches[i]->setChecked(i < 2);
    }
  }
}

// A formula that does not compile: the run's first evaluation shows the edit's dialog, then the run
// ends with nothing more of that step, as a run ends on a bad number; an outer run ends with it.
TEST_F(FormTest, AFormulaThatDoesNotCompileEndsTheRunAfterOneDialog) {
  int dialogs = 0;
  FormControls(form).TermEdit1()->SetErrorDialog([&](TTermEdit*, const QString& message) {
    ++dialogs;
    EXPECT_TRUE(message.startsWith(QStringLiteral("\"2X\""))) << message.toStdString();
    return QMessageBox::Ok;
  });
  auto makeInvalid = [&] {
    // The edit checks a text set while it has no focus (OK gave it the focus back): its own
    // check shows the dialog, before the run's evaluation meets the formula.
    FormControls(form).TermEdit1()->clearFocus();
    FormControls(form).TermEdit1()->setText(QStringLiteral("2X"));
    dialogs = 0;
  };
  const struct {
    const char* when;
    std::function<void()> arrange;
    std::size_t points;  // in each list afterwards
    std::size_t notes;   // messages sent
  } cases[] = {
      {"before the run", makeInvalid, 1, 0},
      {"during the run", [&] { DuringStep(*form, 3, makeInvalid); }, 4, 3 * 4},
      {"in a nested run",
       [&] {
         DuringStep(*form, 2, [&] {
           makeInvalid();
           FormControls(form).Button1()->click();
         });
       },
       1, 2 * 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    FormControls(form).TermEdit1()->setText(QStringLiteral("3,83*x*(1-x)"));
    log->events.clear();
    c.arrange();
    Run(10);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FormControls(form).RunDepth(), 0);
    EXPECT_EQ(FormControls(form).Points1()->Count(), c.points);
    EXPECT_EQ(FormControls(form).Points3()->Count(), c.points);
    ASSERT_EQ(Notes().size(), c.notes);
    // Every note switched on was switched off.
    int on = 0, off = 0;
    for (const TTimedMidiMessage& m : FormControls(form).Recorder().NoteLog().Messages()) {
      on += (m.status & 0xF0) == 0x90;
      off += (m.status & 0xF0) == 0x80;
    }
    EXPECT_EQ(on, off);
    EXPECT_EQ(on, static_cast<int>(c.notes / 2));
  }
  // The window goes on: mended, the formula plays again.
  dialogs = 0;
  FormControls(form).TermEdit1()->setText(QStringLiteral("3,83*x*(1-x)"));
  log->events.clear();
  Run(2);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(Notes().size(), 2u * 4);
}

TEST_F(FormTest, ClosingTheWindowInsideANestedRunEndsItOnlyAfterTheOuterRun) {
  DuringStep(*form, 3, [this] {
    DuringStep(*form, 2, [this] { form->close(); });
    FormControls(form).Edit5()->setText(QStringLiteral("4"));
    FormControls(form).Button1()->click();
    EXPECT_TRUE(form->isVisible());
  });
  Run(10);
  EXPECT_EQ(Xs(*FormControls(form).Points1()),
            (std::vector<double>{0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(form->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
}
