// What the explorer says of the orbit at the parameter's current value: λ and the period, measured
// with the program's analysis settings (those of quendra-map and of the diagrams), how sure that
// is, and whether a cycle of the double orbit is one only rounding reached.
#pragma once

#include <QLocale>
#include <QString>
#include <atomic>
#include <optional>

#include "Analysis.h"
#include "MathEdit.h"
#include "WrittenNumber.h"

struct TReadout {
  TOrbitAnalysis analysis;
  // Set where the double orbit settles on a cycle its high-precision shadow never comes near:
  // the step from which it stays there, the cycle's period and (for a fixed point) its value.
  struct TRoundOff {
    int settled = 0;
    int period = 0;
    double value = 0;
  };
  std::optional<TRoundOff> roundOff;
};

// The orbit from x0 (its text, when typed, is read as written by the shadow). The period may take
// millions of steps near a bifurcation: `cancel` (may be null) stops it, and the readout is then
// incomplete (its period Cancelled).
TReadout ComputeReadout(TTBaum& f, const TWrittenNumber& x0,
                        const std::atomic<bool>* cancel = nullptr);

// "λ = 0,12 · período 3", "λ = 0,49 · caos", "λ = -0,874 · sen período", "λ = -∞ · período 2",
// "λ ≈ 0 (bifurcación) · período 2 (converxe lentamente)", "λ = 0,693 · o redondeo levou a órbita
// a 0 en n = 55", "escapa", or the fault that ended the orbit.
QString ReadoutText(const TReadout& readout, const QLocale& locale);
