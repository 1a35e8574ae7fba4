// "&Saír" ends the program at once, with the MIDI device closed, run in a child process through
// the program's own start-up with the recording fake device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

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
    form->Button3->click();
  });
}

void PressSairDuringARun() {
  QTimer::singleShot(0, [] {
    TForm1* form = TheWindow();
    if (form == nullptr) std::exit(4);
    form->Edit6->setText(QStringLiteral("0"));
    form->Edit5->setText(QStringLiteral("100000"));
    DuringStep(*form, 7, [form] {
      std::fprintf(stderr, "step 7 of the run\n");
      form->Button3->click();
    });
    form->Button1->click();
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
