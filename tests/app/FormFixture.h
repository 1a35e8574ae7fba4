// A window on the offscreen platform over the recording fake MIDI device, with the error box and
// the formula's error dialog caught, and helpers to act from inside a run. The window's controls
// are reached through FormControls(form).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "FakeMidiPlatform.h"
#include "FormControls.h"
#include "MidiSound.h"
#include "QuendraForm.h"

// The application object shared by all window tests of this process, made at first need, so that
// a death test's child process can make its own.
void EnsureApplication();

struct ShownBox {
  QString caption;
  QString message;
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new window for the locale, shown and laid out, replacing the fixture's.
  void MakeForm(const QLocale& locale);
  // Types the run's settings and clicks "Adiante!".
  void Run(int steps, int length = 0);
  // The packed note messages sent so far.
  std::vector<std::uint32_t> Notes() const { return log->ShortMessages(); }

  std::shared_ptr<FakeMidiLog> log;
  std::optional<MidiSoundLifetime> midi;
  std::unique_ptr<TForm1> form;
  std::vector<ShownBox> boxes;
};

// A fresh empty folder for the running test, named after it in the tests' own folder and removed
// with the test. A death test's child, which runs the test again in a new process, gets the same
// folder as its parent: what the child leaves there is what the parent finds after it. (A
// QTemporaryDir would give the child a folder of its own, which its ending never removes.)
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  bool isValid() const { return FValid; }
  QString path() const { return FPath; }
  QString filePath(const QString& name) const;

 private:
  QString FPath;
  bool FValid = false;
};

// Calls `action` once, from the message processing of the run step whose points were recorded last
// with step number `step` or more.
void DuringStep(TForm1& form, int step, std::function<void()> action);

// Pixels of the chart's image whose colour is close to the orbit colour `colour` (drawn lines may
// be blended with the white background at their edges).
enum class Hue { Navy, Maroon, Teal };
int CountHue(const QImage& image, Hue hue, int fromColumn = 0, int toColumn = -1);

// The step-1 value of the default formula.
inline double Logistic(double x) {
  return 3.83 * x * (1 - x);
}
