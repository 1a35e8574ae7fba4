// What the explorer says of the orbit at the parameter's current value: λ and the period, measured
// with the program's analysis settings (those of quendra-map and of the diagrams), and how sure
// that is.
#pragma once

#include <QLocale>
#include <QString>

#include "Analysis.h"
#include "MathEdit.h"

TOrbitAnalysis ComputeReadout(TTBaum& f, double x0);

// "λ = 0,12 · período 3", "λ = 0,49 · caos", "λ = -0,874 · sen período", "λ = -∞ · período 2",
// "λ ≈ 0 (bifurcación) · período 2 (converxe lentamente)", "escapa", or the fault that ended the
// orbit.
QString ReadoutText(const TOrbitAnalysis& readout, const QLocale& locale);
