// What the program says about an orbit's long run (its Lyapunov exponent and the cycle it settles
// into), with the one set of settings that the explorer's readout, its sweeps and quendra-map all
// use, so that the same parameter value gives the same numbers wherever they are shown.
#pragma once

#include <atomic>
#include <cstdint>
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
  // A cycle of period p (p up to kMaxPeriod) is found when |x_(n+p) - x_n| stays below this
  // through the last turns of a block (see SettledColumn.h).
  double periodTolerance = kPeriodTolerance;
  // The period's transient: at least `skip` steps, then on in blocks until the values repeat
  // (or their extent stops changing: chaos), to at most this many. Only at a bifurcation, where
  // an orbit nears its cycle like a power of the steps, is the cap reached.
  std::int64_t periodCap = 4'000'000;
  // Values kept per column of a bifurcation diagram, after the transient.
  int bifurcationKeep = 300;
};

enum class TPeriodKind {
  Cycle,      // `period` repeats within the tolerance
  Slow,       // the orbit approaches a cycle of `period` but has not reached it within the cap
  None,       // no cycle up to kMaxPeriod: the values' extent settled without repeating
  Escape,     // the orbit ran away (|x| beyond 1e300) at `step`
  Fault,      // the evaluation of f failed at `step`
  Cancelled,  // the caller's cancel flag was set
};

struct TPeriod {
  TPeriodKind kind = TPeriodKind::None;
  int period = 0;              // for Cycle and Slow; 0 otherwise
  std::int64_t step = -1;      // for Escape and Fault
  std::string reason;          // for Escape and Fault, in words
  std::int64_t transient = 0;  // the steps taken before the period was read
};

// The cycle the orbit from x0 settles into, by the adaptive transient of the bifurcation
// diagram's columns (SettledColumn): at least settings.skip steps, then on in blocks until the
// values repeat within the tolerance, so that an orbit still settling onto a cycle of period 2p
// (just past a doubling) is not read as p. Only where settings.periodCap steps do not settle it
// is the period the one still being approached, Slow; where the values' extent settles without a
// cycle, None. `cancel` (may be null) is polled after every block.
TPeriod FindPeriod(TTBaum& f, double x0, const TAnalysisSettings& settings = {},
                   const std::atomic<bool>* cancel = nullptr);

// λ over settings.lyapunovSteps steps after settings.skip.
TLyapunov LongRunLyapunov(TTBaum& f, double x0, const TAnalysisSettings& settings = {});

// Whether λ is a number within its own error of 0 (the orbit is at a bifurcation, or too near one
// for the steps to tell).
bool LyapunovNearZero(const TLyapunov& lyapunov);

struct TOrbitAnalysis {
  TLyapunov lyapunov;
  TPeriod period;
};

// λ and the period; `cancel` as for FindPeriod.
TOrbitAnalysis Analyse(TTBaum& f, double x0, const TAnalysisSettings& settings = {},
                       const std::atomic<bool>* cancel = nullptr);
