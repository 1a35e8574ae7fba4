// Orbits of a compiled formula, x_0 = x0 and x_(n+1) = f(x_n), as plain numbers.
#pragma once

#include <string>
#include <vector>

#include "MathEdit.h"

struct TOrbit {
  std::vector<double> x;  // x_0 .. x_N, or up to and including the faulting step's value
  int faultStep = -1;     // the n whose evaluation failed, -1 when none did
  std::string message;    // the engine's message of that failure (empty for a bare fault)
};

// Iterates f `steps` times from x0. An evaluation that leaves the formula in its error state (a
// floating-point fault, or a message such as "División por cero !") ends the orbit: what the engine
// returned then (0 for a fault) is its last value. The formula's parameters are used as they are
// set.
TOrbit Orbit(TTBaum& f, double x0, int steps);

// Whether an orbit has run away: |x| beyond 1e300, or not a number. Iterating further only
// overflows.
inline bool Escaped(double x) {
  return !(x >= -1e300 && x <= 1e300);
}

// Whether the last evaluation of f failed (its status is no longer Ready).
inline bool EvaluationFailed(const TTBaum& f) {
  return !f.IsReady();
}
