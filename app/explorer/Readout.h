// What the explorer says of the orbit at the parameter's current value: λ and the period.
#pragma once

#include <QLocale>
#include <QString>

#include "Lyapunov.h"
#include "MathEdit.h"

struct TReadout {
  TLyapunov lyapunov;
  int period = 0;  // 0: none found
};

TReadout ComputeReadout(TTBaum& f, double x0);

// "λ = 0,12 · período 3", "λ = 0,49 · caos", "λ = -0,01 · sen período", "λ = -∞ · período 2",
// or what ended the orbit.
QString ReadoutText(const TReadout& readout, const QLocale& locale);
