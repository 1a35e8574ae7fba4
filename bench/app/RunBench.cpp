// What a run costs: 100,000 steps at note length 0 with two orbits through the window, next to the
// same steps without it (formula, lists and notes alone); what the precision shadow adds to a step;
// how closely the notes follow a length of 50 ms; and how soon the window is on screen after start,
// the MIDI output's start-up included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "FakeMidiPlatform.h"
#include "FormControls.h"
#include "MathEdit.h"
#include "MidiSound.h"
#include "Orbits.h"
#include "QuendraForm.h"
#include "ResetRandom.h"
#include "RunDefaults.h"
#include "RunStep.h"

namespace {

constexpr int kSteps = 100000;

std::shared_ptr<FakeMidiLog> fakeLog;

std::unique_ptr<TForm1> ShownForm() {
  auto form = std::make_unique<TForm1>(QLocale(QLocale::Galician, QLocale::Spain));
  form->SetErrorBox([](const QString&, const QString& message) {
    std::fprintf(stderr, "error box: %s\n", qPrintable(message));
  });
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) std::fprintf(stderr, "window not exposed\n");
  QCoreApplication::processEvents();
  return form;
}

void BM_RunThroughTheWindow(benchmark::State& state) {
  auto form = ShownForm();
  FormControls(form).Edit5()->setText(QString::number(kSteps));
  FormControls(form).Edit6()->setText(QStringLiteral("0"));
  for (auto _ : state) {
    fakeLog->events.clear();
    form->Button1Click();
    QCoreApplication::processEvents();
  }
  if (FormControls(form).Points1()->Count() != kSteps + 1u)
    state.SkipWithError("the run did not finish");
  state.counters["notes"] = static_cast<double>(fakeLog->events.size());
}
BENCHMARK(BM_RunThroughTheWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The precision shadow's share of a run at note length 0: a stable map, whose orbits the shadows
// follow to the end, with the switch off (0) and on (1); the difference over the steps is its cost
// per step for the three orbits.
void BM_StableRunShadow(benchmark::State& state) {
  constexpr int kStableSteps = 20000;
  auto form = ShownForm();
  FormControls(form).TermEdit1()->setText(QStringLiteral("3,2*x*(1-x)"));
  FormControls(form).Edit5()->setText(QString::number(kStableSteps));
  FormControls(form).Edit6()->setText(QStringLiteral("0"));
  FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(state.range(0) != 0);
  for (auto _ : state) {
    form->Button1Click();
    QCoreApplication::processEvents();
  }
  if (FormControls(form).Points1()->Count() != kStableSteps + 1u)
    state.SkipWithError("the run did not finish");
  state.SetItemsProcessed(state.iterations() * kStableSteps);
  FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(false);
}
BENCHMARK(BM_StableRunShadow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two parts of a step that involve the window, alone: the two line pieces of a step drawn in a
// batch, and the processing of the window's messages.
void BM_StepPiecesOnly(benchmark::State& state) {
  auto form = ShownForm();
  TMathImage& chart = *FormControls(form).Chart();
  chart.SetWorldRect(-1, -1, 100, 1.2);
  double p = 0.4;
  int n = 0;
  for (auto _ : state) {
    const double x = 3.83 * p * (1 - p);
    ++n;
    chart.BeginDrawBatch();
    chart.Pen().setColor(OrbitColour(0));
    chart.DrawWorldLine(n - 1, p, n, x);
    chart.Pen().setColor(OrbitColour(1));
    chart.DrawWorldLine(n - 1, p, n, x);
    chart.EndDrawBatch();
    if (n == 100) n = 0;
    p = x;
  }
}
BENCHMARK(BM_StepPiecesOnly)->Unit(benchmark::kMicrosecond);

// The chart's move at every 100th step: a new rectangle, cleared, with new axes.
void BM_RescaleOnly(benchmark::State& state) {
  auto form = ShownForm();
  TMathImage& chart = *FormControls(form).Chart();
  int n = 0;
  for (auto _ : state) {
    n += 100;
    chart.SetWorldRect(n, -0.2, n + 101.0, 1.2);
    chart.BeginDrawBatch();
    chart.ClearChart();
    DrawOrbitAxes(chart);
    chart.EndDrawBatch();
  }
}
BENCHMARK(BM_RescaleOnly)->Unit(benchmark::kMicrosecond);

void BM_ProcessEventsOnly(benchmark::State& state) {
  auto form = ShownForm();
  for (auto _ : state) QCoreApplication::processEvents();
}
BENCHMARK(BM_ProcessEventsOnly)->Unit(benchmark::kMicrosecond);

// The same steps with the formula, the lists and the notes alone: no chart, no window messages.
void BM_RunWithoutTheWindow(benchmark::State& state) {
  TTBaum formula(kDefaultFormula);
  TResetRandom random;
  const TNoteScale scale(kDefaultRange);
  for (auto _ : state) {
    fakeLog->events.clear();
    std::vector<TFloatPointlist> lists(kOrbits);
    std::array<double, kOrbits> x = kDefaultStarts;
    for (int i = 0; i < kOrbits; ++i) lists[i].AddPoint(0, x[i]);
    for (int n = 1; n <= kSteps; ++n) {
      IterateStep(x, random, [&formula](double v) { return formula.Evaluate(v); });
      for (int i = 0; i < kOrbits; ++i) lists[i].AddPoint(n, x[i]);
      for (int i = 0; i < 2; ++i) NoteOn(0, scale.Note(x[i]), kNoteVelocity);
      for (int i = 0; i < 2; ++i) NoteOff(0, scale.Note(x[i]), kNoteVelocity);
    }
    benchmark::DoNotOptimize(lists.data());
  }
  state.counters["notes"] = static_cast<double>(fakeLog->events.size());
}
BENCHMARK(BM_RunWithoutTheWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Intervals between the first note-ons of consecutive steps at a note length of 50 ms, from the
// fake device's timestamps; reports how far they lie from 50 ms.
void BM_NoteTiming50ms(benchmark::State& state) {
  auto form = ShownForm();
  FormControls(form).Edit5()->setText(QStringLiteral("200"));
  FormControls(form).Edit6()->setText(QStringLiteral("50"));
  std::vector<double> deviations;
  for (auto _ : state) {
    fakeLog->events.clear();
    form->Button1Click();
    std::vector<std::chrono::steady_clock::time_point> firstOns;
    for (const FakeMidiEvent& event : fakeLog->events) {
      if (event.kind == FakeMidiEvent::ShortMsg && (event.message & 0xF0) == 0x90)
        firstOns.push_back(event.time);
    }
    for (std::size_t i = 1; i < firstOns.size(); ++i) {
      const double ms =
          std::chrono::duration<double, std::milli>(firstOns[i] - firstOns[i - 1]).count();
      deviations.push_back(std::abs(ms - 50.0));
    }
  }
  if (deviations.empty()) {
    state.SkipWithError("no notes");
    return;
  }
  std::sort(deviations.begin(), deviations.end());
  auto at = [&](double q) {
    return deviations[std::min(deviations.size() - 1,
                               static_cast<std::size_t>(q * (deviations.size() - 1) + 0.5))];
  };
  state.counters["median_dev_ms"] = at(0.5);
  state.counters["p99_dev_ms"] = at(0.99);
  state.counters["max_dev_ms"] = deviations.back();
  state.counters["intervals"] = static_cast<double>(deviations.size());
}
BENCHMARK(BM_NoteTiming50ms)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // The program's own start, in its order: the MIDI output with the system's devices (the
  // SoundFont load of the embedded synthesizer included), the application, the shown window.
  const auto start = std::chrono::steady_clock::now();
  std::optional<MidiSoundLifetime> midi;
  midi.emplace(SystemMidiPlatform());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Switches a person saved in the menu would change what the window draws and plays: the bench
  // reads the settings of a folder of its own, as the window tests do.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  {
    TForm1 form;
    form.show();
    const bool exposed = QTest::qWaitForWindowExposed(&form);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("start to shown window: %.1f ms (%s, MIDI device %s)\n", ms,
                exposed ? "exposed" : "NOT exposed", MidiSound::DeviceOpened() ? "opened" : "none");
  }
  // The runs below play into the recording fake.
  fakeLog = std::make_shared<FakeMidiLog>();
  midi.emplace(MakeFakeMidiPlatform({FakeMidiDevice{}}, fakeLog));

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  midi.reset();
  return 0;
}
