// What the separation window costs a run: the follower that every run feeds (the window open or
// not), alone per step, and a run of 20,000 steps at note length 0 through the window with the
// separation window open and drawing, next to the same run with it closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <optional>

#include "FakeMidiPlatform.h"
#include "FormControls.h"
#include "MathEdit.h"
#include "MidiSound.h"
#include "QuendraForm.h"
#include "SeparationFollower.h"
#include "SeparationWindow.h"

namespace {

constexpr int kSteps = 20000;

// The default run's three orbits, one step after another, into the follower.
void BM_FollowerStep(benchmark::State& state) {
  TTBaum f("3,83*x*(1-x)");
  TSeparationFollower follower;
  std::array<double, kOrbits> x = {0.4, 0.4000001, 0.4000002};
  follower.RunStarted(1, x, "3,83*x*(1-x)", f);
  for (auto _ : state) {
    for (double& value : x) value = f.Evaluate(value);
    follower.RunStep(1, x, {});
  }
}
BENCHMARK(BM_FollowerStep)->Unit(benchmark::kNanosecond);

void RunThroughTheWindow(benchmark::State& state, bool separationOpen) {
  TForm1 form(QLocale(QLocale::Galician, QLocale::Spain));
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "window not exposed\n");
  if (separationOpen) {
    FormControls(form).OpenSeparation();
    if (!QTest::qWaitForWindowExposed(FormControls(form).SeparationWindow()))
      std::fprintf(stderr, "no window\n");
  }
  FormControls(form).Edit5()->setText(QString::number(kSteps));
  FormControls(form).Edit6()->setText(QStringLiteral("0"));
  for (auto _ : state) {
    form.Button1Click();
    QCoreApplication::processEvents();
  }
  if (FormControls(form).Points1()->Count() != kSteps + 1u)
    state.SkipWithError("the run did not finish");
}

void BM_RunSeparationClosed(benchmark::State& state) {
  RunThroughTheWindow(state, false);
}
BENCHMARK(BM_RunSeparationClosed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RunSeparationOpen(benchmark::State& state) {
  RunThroughTheWindow(state, true);
}
BENCHMARK(BM_RunSeparationOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  std::optional<MidiSoundLifetime> midi;
  midi.emplace(MakeFakeMidiPlatform({FakeMidiDevice{}}, std::make_shared<FakeMidiLog>()));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The bench reads settings of its own, not the user's.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
