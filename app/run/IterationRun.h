// The run of "Adiante!": the three orbits iterated in lock step, recorded, played, drawn, timed on
// the millisecond counter, with the window's messages let through once per step, and told to the
// run's observers.
#pragma once

#include <QPen>
#include <QString>
#include <cstdint>

#include "RunInputs.h"

class QCheckBox;
class TFloatPointlist;
class TMathImage;
class TResetRandom;
class TRunObservers;
class TVoices;

// What a run needs of its window. The switches, the lists and the stop request are read at each
// use: the user flips switches during a run, and a nested run replaces the lists.
class TRunWindow {
 public:
  virtual ~TRunWindow() = default;

  // How many runs are in progress, this one included.
  virtual int RunDepth() const = 0;
  virtual QString FormulaText() const = 0;
  // f(x) as the formula edit answers it. Throws TFormulaRejected when the formula does not
  // compile (its edit has shown its dialog for it).
  virtual double Evaluate(double x) = 0;
  virtual bool OrbitOn(int orbit) const = 0;
  // Puts three empty lists in place of the old ones; they exist at all times.
  virtual void NewOrbitLists() = 0;
  virtual TFloatPointlist& OrbitPoints(int orbit) = 0;
  virtual TMathImage& ChartImage() = 0;
  // The pen of orbit i's line pieces, and whether a piece over one of an orbit drawn before it is
  // drawn dashed (thick lines).
  virtual const QPen& OrbitPen(int orbit) const = 0;
  virtual bool DashOverEarlier() const = 0;
  // Lets the chart's repaints through at the screen's rate when the steps come faster than that.
  virtual void PaceChartUpdates(bool fastSteps) = 0;
  virtual bool StopRequested() const = 0;
  virtual std::uint32_t ReadClock() const = 0;
  virtual TResetRandom& ResetRandom() = 0;
  virtual const TVoices& Voices() const = 0;
  virtual TRunObservers& Observers() = 0;
};

// Thrown by TRunWindow::Evaluate for a formula that does not compile: the run ends quietly.
struct TFormulaRejected {};

// Performs a whole run. A formula that does not compile ends it quietly, without a note or a line
// piece of that step. Throws EInvalidOp when a note number cannot be rounded; anything the chart or
// the lists throw passes through as well. The observers are told of the end in every case.
void RunIterations(TRunWindow& window, const TRunInputs& inputs);
