// What the program says about an orbit's long run (its Lyapunov exponent and the cycle it settles
// into), with the one set of settings that the explorer's readout, its sweeps and quendra-map all
// use, so that the same parameter value gives the same numbers wherever they are shown.
#pragma once

#include <string>

#include "Lyapunov.h"
#include "MathEdit.h"
#include "Period.h"

// The settings of every long-run measurement. The defaults are the program's: change them here and
// the explorer, its diagrams and quendra-map follow together.
struct TAnalysisSettings {
  // Transient steps from x0 before anything is measured.
  int skip = 5000;
  // Steps λ averages over, after the transient.
  int lyapunovSteps = 20000;
  // Longest cycle looked for; the test reads the 2 * maxPeriod values after the transient.
  int maxPeriod = kMaxPeriod;
  // A cycle of period p is found when |x_(n+p) - x_n| stays below this for p consecutive n.
  double periodTolerance = kPeriodTolerance;
  // An orbit still approaching a cycle of period p: over the whole window of 2 * maxPeriod values,
  // max |x_(n+p) - x_n| over each stretch of p steps shrinks from stretch to stretch, for at least
  // kSlowStretches stretches, and ends below this times max(1, |x|).
  double slowTolerance = 1e-2;
  // Values kept per column of a bifurcation diagram, after the transient.
  int bifurcationKeep = 300;
};

// The stretches a slowly converging cycle must shrink over: fewer could shrink by chance.
inline constexpr int kSlowStretches = 8;

enum class TPeriodKind {
  Cycle,   // `period` repeats within the tolerance
  Slow,    // the orbit approaches a cycle of `period` but has not reached it within the steps
  None,    // no cycle up to maxPeriod
  Escape,  // the orbit ran away (|x| beyond 1e300) at `step`
  Fault,   // the evaluation of f failed at `step`
};

struct TPeriod {
  TPeriodKind kind = TPeriodKind::None;
  int period = 0;      // for Cycle and Slow; 0 otherwise
  int step = -1;       // for Escape and Fault
  std::string reason;  // for Escape and Fault, in words
};

// The cycle the orbit from x0 settles into after settings.skip steps. Where the values repeat
// within the tolerance only for a multiple of a period they are still approaching (near a
// period doubling the two halves of a 4-cycle agree sooner than the 2-cycle is reached), the
// approached period is reported as Slow.
TPeriod FindPeriod(TTBaum& f, double x0, const TAnalysisSettings& settings = {});

// λ over settings.lyapunovSteps steps after settings.skip.
TLyapunov LongRunLyapunov(TTBaum& f, double x0, const TAnalysisSettings& settings = {});

// Whether λ is a number within its own error of 0 (the orbit is at a bifurcation, or too near one
// for the steps to tell).
bool LyapunovNearZero(const TLyapunov& lyapunov);

struct TOrbitAnalysis {
  TLyapunov lyapunov;
  TPeriod period;
};

TOrbitAnalysis Analyse(TTBaum& f, double x0, const TAnalysisSettings& settings = {});
