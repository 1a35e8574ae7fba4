// The explorer's speed: the time from a change of the range to the last of 800 columns of the
// bifurcation diagram and λ(p) on screen, through the window as a user changes it; the same sweep
// on one worker thread; what one move of the value slider costs the window's thread; and each
// keystroke of a long formula typed with the explorer open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Explorer.h"
#include "FakeMidiPlatform.h"
#include "FormControls.h"
#include "MidiSound.h"
#include "QuendraForm.h"

namespace {

struct Shown {
  std::unique_ptr<TForm1> form;
  TExplorer* explorer = nullptr;
};

Shown ShownExplorer() {
  Shown s;
  s.form = std::make_unique<TForm1>(QLocale(QLocale::Galician, QLocale::Spain));
  s.form->show();
  if (!QTest::qWaitForWindowExposed(s.form.get())) std::fprintf(stderr, "window not exposed\n");
  FormControls(s.form).TermEdit1()->setText(QStringLiteral("R*X*(1-X)"));
  FormControls(s.form).OpenExplorer();
  s.explorer = s.form->Explorer();
  if (!QTest::qWaitForWindowExposed(s.explorer)) std::fprintf(stderr, "explorer not exposed\n");
  if (!QTest::qWaitFor([&] { return !s.explorer->Computing(); }, 20000))
    std::fprintf(stderr, "the first sweep did not finish\n");
  return s;
}

// Range change to complete diagram, as the window's thread sees it: typed range in, last column
// drawn.
void BM_RangeChangeToCompleteDiagram(benchmark::State& state) {
  Shown s = ShownExplorer();
  double reported = 0;
  QObject::connect(s.explorer, &TExplorer::SweepFinished, [&](double ms) { reported = ms; });
  int turn = 0;
  for (auto _ : state) {
    QEventLoop loop;
    auto done = QObject::connect(s.explorer, &TExplorer::SweepFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    // Alternate between two ranges so that every change is a real one.
    s.explorer->SetRange(turn % 2 == 0 ? 2.6 : 2.5, 4.0);
    ++turn;
    loop.exec();
    // Painting the finished picture belongs to the time a user waits.
    s.explorer->Bifurcation()->repaint();
    s.explorer->LyapunovPlot()->repaint();
    state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
    QObject::disconnect(done);
    if (s.explorer->Computing()) state.SkipWithError("the sweep did not finish within 5 s");
  }
  state.counters["columns"] = s.explorer->Bifurcation()->Sweep().count;
  state.counters["threads"] = static_cast<double>(std::thread::hardware_concurrency());
  state.counters["worker_ms"] = reported;
}
BENCHMARK(BM_RangeChangeToCompleteDiagram)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Deep zooms, from the change of range to the first picture (every column sketched and drawn) and
// to the complete one (every column settled and drawn): 800 columns over [3.5440, 3.5450], next to
// the doubling 4 -> 8, and over a width of 1e-6 around the accumulation point 3.5699456; with no
// run playing (every core sweeps) and while one plays (one core is left to it). The iteration time
// is the complete picture's; the first picture's is the counter first_ms.
void BM_DeepZoom(benchmark::State& state) {
  const double middle = state.range(0) == 0 ? 3.5445 : 3.5699456;
  const double width = state.range(0) == 0 ? 1e-3 : 1e-6;
  Shown s = ShownExplorer();
  s.explorer->SetRunPlaying(state.range(1) != 0);
  double firstSum = 0, firstMost = 0;
  int turn = 0;
  for (auto _ : state) {
    QEventLoop loop;
    double first = -1;
    QElapsedTimer clock;
    auto sketched = QObject::connect(s.explorer, &TExplorer::SweepSketched, [&](double) {
      s.explorer->Bifurcation()->repaint();
      s.explorer->LyapunovPlot()->repaint();
      first = clock.nsecsElapsed() * 1e-6;
    });
    auto done = QObject::connect(s.explorer, &TExplorer::SweepFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    clock.start();
    // Every other change moves the range by a hundredth of its width, so that each is a real one.
    const double shift = (turn++ % 2) * width / 100;
    s.explorer->SetRange(middle - width / 2 + shift, middle + width / 2 + shift);
    loop.exec();
    s.explorer->Bifurcation()->repaint();
    s.explorer->LyapunovPlot()->repaint();
    state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
    QObject::disconnect(sketched);
    QObject::disconnect(done);
    if (s.explorer->Computing()) state.SkipWithError("the sweep did not finish within 20 s");
    firstSum += first;
    firstMost = std::max(firstMost, first);
  }
  state.counters["first_ms"] = firstSum / static_cast<double>(state.iterations());
  state.counters["first_ms_most"] = firstMost;
  state.counters["columns"] = s.explorer->Bifurcation()->Sweep().count;
}
BENCHMARK(BM_DeepZoom)
    ->ArgNames({"range", "playing"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

// The same 800 columns on one thread, without the window: the work the threads share.
void BM_SweepColumnsOneThread(benchmark::State& state) {
  TSweepJob job;
  job.formula.text = "R*X*(1-X)";
  job.sweep = {'R', 2.5, 4.0, 800};
  TTBaum f(job.formula.text);
  for (auto _ : state) {
    for (int c = 0; c < job.sweep.count; ++c)
      benchmark::DoNotOptimize(ComputeSweepColumn(f, job, c));
  }
}
BENCHMARK(BM_SweepColumnsOneThread)->Unit(benchmark::kMillisecond);

// The final pass of 800 columns on one thread (each column's transient until it settles, at the
// resolution of a diagram 600 pixels high, and λ with the analysis settings), over the whole range
// (range 0), over [3.5440, 3.5450] (1) and over a width of 1e-6 around 3.5699456 (2): the CPU time
// the explorer's one worker needs for the complete picture after the sketch.
void BM_SettledColumnsOneThread(benchmark::State& state) {
  static constexpr TSweep kRanges[] = {
      {'R', 2.5, 4.0, 800}, {'R', 3.544, 3.545, 800}, {'R', 3.5699451, 3.5699461, 800}};
  TSweepJob job;
  job.formula.text = "R*X*(1-X)";
  job.sweep = kRanges[state.range(0)];
  job.settle = ExplorerSettleRule(job.sweep, 1.0 / 600);
  TTBaum f(job.formula.text);
  for (auto _ : state) {
    for (int c = 0; c < job.sweep.count; ++c)
      benchmark::DoNotOptimize(ComputeSweepColumn(f, job, c, true));
  }
}
BENCHMARK(BM_SettledColumnsOneThread)
    ->ArgName("range")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// One move of the value slider, as far as the window's thread is concerned: the formula's
// parameter, the markers, and starting the cobweb and the readout on their threads (with the
// drawing of whatever cobweb arrived).
void BM_SliderMove(benchmark::State& state) {
  Shown s = ShownExplorer();
  int position = 0;
  for (auto _ : state) {
    s.explorer->ValueSlider()->setValue(position = (position + 7) % 1000);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SliderMove)->Unit(benchmark::kMicrosecond);

// A formula of 2,000 characters typed into the main window's formula edit with the explorer open,
// one key at a time, each keystroke timed from the key to the window's thread being idle again (the
// explorer's compile, letters, and whatever results of its background work arrived: a cobweb, the
// diagrams' columns). About one keystroke in three completes a formula that compiles (with its
// letter R at 3.7, where every SIN is worked out) and starts its cobweb, readout and sweep away
// from the window's thread, each cancelling the last. The iteration time is the mean keystroke; the
// counters give the median, the 99th percentile and the slowest, and the same of the window
// thread's own processor time.
void BM_TypingALongFormula(benchmark::State& state) {
  Shown s = ShownExplorer();
  std::string text = "R*X*(1-X)";
  while (text.size() < 2000) text += "+0,001*SIN(R*X)";
  std::vector<double> keystrokes, ownWork;
  // The window thread's own processor time, apart from the time other programs take the core.
  const auto threadMs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
  };
  // Typed with the focus in the edit, which checks the formula only when the focus leaves it;
  // should the focus go elsewhere, its error dialog answers Cancel rather than wait for a person.
  FormControls(s.form).TermEdit1()->SetErrorDialog(
      [](TTermEdit*, const QString&) { return QMessageBox::Cancel; });
  s.explorer->SetValue(3.7);
  s.form->activateWindow();
  if (!QTest::qWaitForWindowActive(s.form.get())) {
    state.SkipWithError("the window never became active");
    return;
  }
  for (auto _ : state) {
    FormControls(s.form).TermEdit1()->setFocus();
    FormControls(s.form).TermEdit1()->clear();
    QCoreApplication::processEvents();
    QElapsedTimer all;
    all.start();
    for (const char c : text) {
      QElapsedTimer clock;
      clock.start();
      const double cpu = threadMs();
      QTest::keyClick(FormControls(s.form).TermEdit1(), c);
      QCoreApplication::processEvents();
      keystrokes.push_back(clock.nsecsElapsed() * 1e-6);
      ownWork.push_back(threadMs() - cpu);
    }
    state.SetIterationTime(all.nsecsElapsed() * 1e-9 / static_cast<double>(text.size()));
  }
  if (FormControls(s.form).TermEdit1()->text().toStdString() != text)
    state.SkipWithError("the text was not typed");
  std::sort(keystrokes.begin(), keystrokes.end());
  std::sort(ownWork.begin(), ownWork.end());
  const auto at = [](const std::vector<double>& sorted, double q) {
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
  };
  state.counters["median_ms"] = at(keystrokes, 0.5);
  state.counters["p99_ms"] = at(keystrokes, 0.99);
  state.counters["max_ms"] = keystrokes.back();
  // What the window's thread itself worked per keystroke: the rest is waiting for a core.
  state.counters["cpu_median_ms"] = at(ownWork, 0.5);
  state.counters["cpu_p99_ms"] = at(ownWork, 0.99);
  state.counters["cpu_max_ms"] = ownWork.back();
  state.counters["chars"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TypingALongFormula)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::optional<MidiSoundLifetime> midi;
  midi.emplace(MakeFakeMidiPlatform({FakeMidiDevice{}}, std::make_shared<FakeMidiLog>()));
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
