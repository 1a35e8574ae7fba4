// "&Saír" ends the program at once, with the MIDI device closed, run in a child process through
// the program's own start-up with the recording fake device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Explorer.h"
#include "FakeMidiPlatform.h"
#include "FormFixture.h"
#include "Quendra.h"
#include "QuendraForm.h"

namespace {

TForm1* TheWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<TForm1*>(widget)) return form;
  }
  return nullptr;
}

void RunProgramUntilItEnds(QtStartUpFunction startUp) {
  auto log = std::make_shared<FakeMidiLog>();
  log->onEvent = [](const FakeMidiEvent& event) {
    if (event.kind == FakeMidiEvent::Close) std::fprintf(stderr, "MIDI device closed\n");
  };
  // Runs inside the application object's construction, once the program has made it.
  qAddPreRoutine(startUp);
  static int argc = 1;
  static char name[] = "quendra";
  static char* argv[] = {name, nullptr};
  QuendraMain(argc, argv, MakeFakeMidiPlatform({FakeMidiDevice{}}, log));
  std::fprintf(stderr, "the message loop returned\n");
  std::exit(3);
}

void PressSairOnceShown() {
  QTimer::singleShot(0, [] {
    TForm1* form = TheWindow();
    if (form == nullptr || !form->isVisible()) std::exit(4);
    FormControls(form).Button3()->click();
  });
}

void PressSairDuringARun() {
  QTimer::singleShot(0, [] {
    TForm1* form = TheWindow();
    if (form == nullptr) std::exit(4);
    FormControls(form).Edit6()->setText(QStringLiteral("0"));
    FormControls(form).Edit5()->setText(QStringLiteral("100000"));
    DuringStep(*form, 7, [form] {
      std::fprintf(stderr, "step 7 of the run\n");
      FormControls(form).Button3()->click();
    });
    FormControls(form).Button1()->click();
    std::fprintf(stderr, "the run returned\n");
  });
}

// The threads of this process, as the system counts them.
int ThreadCount() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

int threadsBeforeTheExplorer = 0;

// "&Saír" while the explorer's sweep threads are at work: they must be stopped and gone before the
// program's statics die, not left computing through the end of the program.
void PressSairDuringASweep() {
  QTimer::singleShot(0, [] {
    TForm1* form = TheWindow();
    if (form == nullptr) std::exit(4);
    threadsBeforeTheExplorer = ThreadCount();
    std::atexit([] {
      if (ThreadCount() > threadsBeforeTheExplorer) std::_Exit(6);
    });
    FormControls(form).Button1()->setFocus();
    FormControls(form).TermEdit1()->setText(QStringLiteral("R*X*(1-X)"));
    FormControls(form).OpenExplorer();
    if (!QTest::qWaitFor([form] { return form->Explorer()->Computing(); })) std::exit(5);
    FormControls(form).Button3()->click();
  });
}

// The keyboard's ways to "&Saír" during a run. The program must end while the key is being handled,
// in the message processing of the step that met it, like a click of the mouse: the line after the
// key is never reached, and no later step is computed, played or drawn.
void PressAltS(TForm1& form) {
  QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
}

void PressSpaceOnSair(TForm1& form) {
  FormControls(form).Button3()->setFocus();
  QTest::keyClick(FormControls(form).Button3(), Qt::Key_Space);
}

template <void (*Press)(TForm1&)>
void PressKeyDuringARun() {
  QTimer::singleShot(0, [] {
    TForm1* form = TheWindow();
    if (form == nullptr) std::exit(4);
    form->activateWindow();
    FormControls(form).Edit6()->setText(QStringLiteral("0"));
    FormControls(form).Edit5()->setText(QStringLiteral("100000"));
    DuringStep(*form, 7, [form] {
      std::fprintf(stderr, "step 7 of the run\n");
      Press(*form);
      std::fprintf(stderr, "the key was handled and the program goes on\n");
    });
    FormControls(form).Button1()->click();
    std::fprintf(stderr, "the run returned\n");
  });
}

}  // namespace

TEST(ProgramEndTest, SairEndsTheProgramAtOnceWithTheMidiDeviceClosed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunProgramUntilItEnds(&PressSairOnceShown), ::testing::ExitedWithCode(0),
              "(^|\n)MIDI device closed\n$");
}

TEST(ProgramEndTest, SairEndsTheProgramInTheMiddleOfARun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunProgramUntilItEnds(&PressSairDuringARun), ::testing::ExitedWithCode(0),
              "(^|\n)step 7 of the run\nMIDI device closed\n$");
}

TEST(ProgramEndTest, SairStopsTheExplorersSweepBeforeTheProgramEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunProgramUntilItEnds(&PressSairDuringASweep), ::testing::ExitedWithCode(0),
              "(^|\n)MIDI device closed\n$");
}

TEST(ProgramEndTest, AltSAndSpaceOnSairEndTheProgramInTheStepThatMetThem) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunProgramUntilItEnds(&PressKeyDuringARun<&PressAltS>), ::testing::ExitedWithCode(0),
              "(^|\n)step 7 of the run\nMIDI device closed\n$");
  EXPECT_EXIT(RunProgramUntilItEnds(&PressKeyDuringARun<&PressSpaceOnSair>),
              ::testing::ExitedWithCode(0), "(^|\n)step 7 of the run\nMIDI device closed\n$");
}
