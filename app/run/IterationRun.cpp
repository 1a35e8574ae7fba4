#include "IterationRun.h"

#include <QCoreApplication>
#include <array>

#include "MathImage.h"
#include "MidiSound.h"
#include "MilliClock.h"
#include "OrbitOverlap.h"
#include "Orbits.h"
#include "ResetRandom.h"
#include "RunObserver.h"
#include "RunStep.h"
#include "ThreeVoices.h"

namespace {

constexpr int kRescalePeriod = 100;

TRunEndReason StepsOf(TRunWindow& w, const TRunInputs& in, std::int32_t& n) {
  const TNoteScale scale(in.range);
  TPerOrbit<double> x = in.starts;
  TPerOrbit<double> previous = x;
  const int depth = w.RunDepth();
  TMathImage& chart = w.ChartImage();

  chart.SetWorldRect(-1, -1, 100, 1.2);
  chart.ClearChart();
  DrawOrbitAxes(chart);

  w.NewOrbitLists();
  for (int i = 0; i < kOrbits; ++i) w.OrbitPoints(i).AddPoint(0, x[i]);

  TRunSetup setup{depth, w.FormulaText(), in.starts, {}, in.steps, in.length, in.range};
  for (int i = 0; i < kOrbits; ++i) setup.switches[i] = w.OrbitOn(i);
  w.Observers().Started(setup);

  if (in.steps <= 0) return TRunEndReason::Finished;
  for (n = 1;; ++n) {
    TRunStepReport step{depth, n, {}, {}, {}, {}, {}};
    IterateStep(
        x, w.ResetRandom(), [&w](double value) { return w.Evaluate(value); }, step.reset,
        step.drawn);
    step.x = x;
    for (int i = 0; i < kOrbits; ++i) w.OrbitPoints(i).AddPoint(n, x[i]);

    const std::uint32_t noteStart = w.ReadClock();

    // Read once a step, so that each note-off goes to the channel of its note-on.
    TPerOrbit<std::uint8_t> channel{};
    for (int i = 0; i < kOrbits; ++i) channel[i] = w.Voices().Channel(i);
    try {
      for (int i = 0; i < kOrbits; ++i) {
        if (!w.OrbitOn(i)) continue;
        step.notes[i] = scale.Note(x[i]);
        NoteOn(channel[i], step.notes[i], kNoteVelocity);
        step.sounding[i] = true;
      }
    } catch (const EInvalidOp&) {
      // The run ends here; the notes this step already switched on must not keep sounding.
      for (int i = 0; i < kOrbits; ++i) {
        if (step.sounding[i]) NoteOff(channel[i], step.notes[i], kNoteVelocity);
      }
      throw;
    }
    w.Observers().Step(step);

    w.PaceChartUpdates(in.length <= 0);
    {
      TDrawBatch batch(chart);
      const bool dashOver = w.DashOverEarlier();
      const double tolerance = w.OrbitPen(0).widthF() * chart.Mapping().WorldPerPixelY();
      for (int i = 0; i < kOrbits; ++i) {
        if (!w.OrbitOn(i)) continue;
        chart.Pen() = w.OrbitPen(i);
        // With thick lines, a piece over one of an orbit drawn before it is dashed.
        for (int k = 0; dashOver && k < i; ++k) {
          if (w.OrbitOn(k) && PiecesCoincide(previous[i], x[i], previous[k], x[k], tolerance)) {
            chart.Pen() = TMathImage::DashedOver(chart.Pen());
            break;
          }
        }
        chart.DrawWorldLine(n - 1, previous[i], n, x[i]);
      }
    }

    // Spins without sleeping and without letting messages through; the counter may wrap around.
    if (in.length > 0) {
      const auto length = static_cast<std::uint32_t>(in.length);
      while (ElapsedMs(noteStart, w.ReadClock()) < length) {
      }
    }

    // No message was let through since the note-ons, so the switches are as they were then.
    for (int i = 0; i < kOrbits; ++i) {
      if (step.sounding[i]) NoteOff(channel[i], step.notes[i], kNoteVelocity);
    }

    // "Para!", a nested run, the pan, the close box and "&Saír" all run here.
    QCoreApplication::processEvents();

    if (n % kRescalePeriod == 0) {
      chart.SetWorldRect(n, -0.2, n + 101.0, 1.2);
      TDrawBatch batch(chart);
      chart.ClearChart();
      DrawOrbitAxes(chart);
    }

    if (w.StopRequested()) return TRunEndReason::Stopped;
    previous = x;
    if (n == in.steps) return TRunEndReason::Finished;
  }
}

}  // namespace

void RunIterations(TRunWindow& window, const TRunInputs& inputs) {
  std::int32_t n = 0;
  TRunEnd end{window.RunDepth(), TRunEndReason::Failed, 0};
  try {
    end.reason = StepsOf(window, inputs, n);
  } catch (const TFormulaRejected&) {
    // The formula's edit has said why. The step met it before it played or drew anything, and the
    // earlier steps' notes are off: nothing is left to switch off.
    n -= 1;
  } catch (...) {
    end.lastStep = n;
    window.Observers().Ended(end);
    throw;
  }
  end.lastStep = n;
  window.Observers().Ended(end);
}
