#include "IterationRun.h"

#include <QCoreApplication>
#include <array>

#include "ChartMenu.h"
#include "MidiSound.h"
#include "MilliClock.h"
#include "NoteNumber.h"
#include "Orbits.h"
#include "QuendraForm.h"
#include "ResetRandom.h"
#include "SeparationWindow.h"

namespace {

constexpr int kRescalePeriod = 100;

}  // namespace

void RunIterations(TForm1& form, const TRunInputs& in) {
  const std::int32_t half = HalfRange(in.range);
  std::array<double, kOrbits> x = {in.x1, in.x2, in.x3};
  std::array<double, kOrbits> previous = x;

  form.Chart->SetWorldRect(-1, -1, 100, 1.2);
  form.Chart->ClearChart();
  DrawOrbitAxes(*form.Chart);

  // New lists replace the old ones only once all three exist, so no field is ever left without one.
  auto points1 = std::make_unique<TFloatPointlist>();
  auto points2 = std::make_unique<TFloatPointlist>();
  auto points3 = std::make_unique<TFloatPointlist>();
  form.Points1 = std::move(points1);
  form.Points2 = std::move(points2);
  form.Points3 = std::move(points3);
  for (int i = 0; i < kOrbits; ++i) OrbitPoints(form, i).AddPoint(0, x[i]);
  form.ChartMenu().RunStarted();
  form.SeparationFollower().RunStarted(x, form.TermEdit1->text().toStdString(),
                                       form.TermEdit1->Formula());

  if (in.steps <= 0) return;
  for (std::int32_t n = 1;; ++n) {
    TOrbitMask reset{};
    for (int i = 0; i < kOrbits; ++i) {
      const double before = x[i];
      x[i] = ResetAboveOne(before, form.ResetRandom());
      reset[i] = before > 1.0;
    }
    for (double& value : x) value = form.TermEdit1->Evaluate(value);
    for (int i = 0; i < kOrbits; ++i) OrbitPoints(form, i).AddPoint(n, x[i]);
    form.SeparationFollower().RunStep(x, reset);

    const std::uint32_t noteStart = form.ReadClock();

    std::array<bool, kOrbits> sounding{};
    std::array<std::uint8_t, kOrbits> notes{};
    // Read once a step, so that each note-off goes to the channel of its note-on.
    std::array<std::uint8_t, kOrbits> channel{};
    for (int i = 0; i < kOrbits; ++i) channel[i] = form.ChartMenu().Channel(i);
    try {
      for (int i = 0; i < kOrbits; ++i) {
        if (!OrbitSwitch(form, i).isChecked()) continue;
        notes[i] = NoteNumber(x[i], in.range, half);
        NoteOn(channel[i], notes[i], kNoteVelocity);
        sounding[i] = true;
      }
    } catch (const EInvalidOp&) {
      // The run ends here; the notes this step already switched on must not keep sounding.
      for (int i = 0; i < kOrbits; ++i) {
        if (sounding[i]) NoteOff(channel[i], NoteNumber(x[i], in.range, half), kNoteVelocity);
      }
      throw;
    }
    form.ChartMenu().StepSounded(n, sounding, notes);

    form.PaceChartUpdates(in.length <= 0);
    {
      TDrawBatch batch(*form.Chart);
      for (int i = 0; i < kOrbits; ++i) {
        if (!OrbitSwitch(form, i).isChecked()) continue;
        form.Chart->Pen().setColor(OrbitColour(i));
        form.Chart->DrawWorldLine(n - 1, previous[i], n, x[i]);
      }
    }

    // Spins without sleeping and without letting messages through; the counter may wrap around.
    if (in.length > 0) {
      const auto length = static_cast<std::uint32_t>(in.length);
      while (ElapsedMs(noteStart, form.ReadClock()) < length) {
      }
    }

    for (int i = 0; i < kOrbits; ++i) {
      if (OrbitSwitch(form, i).isChecked())
        NoteOff(channel[i], NoteNumber(x[i], in.range, half), kNoteVelocity);
    }

    // "Para!", a nested run, the pan, the close box and "&Saír" all run here.
    QCoreApplication::processEvents();

    if (n % kRescalePeriod == 0) {
      form.Chart->SetWorldRect(n, -0.2, n + 101.0, 1.2);
      TDrawBatch batch(*form.Chart);
      form.Chart->ClearChart();
      DrawOrbitAxes(*form.Chart);
    }

    if (form.StopRequested) return;
    previous = x;
    if (n == in.steps) return;
  }
}
