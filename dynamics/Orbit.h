// Orbits of a compiled formula, x_0 = x0 and x_(n+1) = f(x_n), as plain numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "MathEdit.h"
#include "Reasons.h"

struct TOrbit {
  std::vector<double> x;  // x_0 .. x_N
  int faultStep = -1;     // the first n whose evaluation failed, -1 when none did
  std::string message;    // the engine's message of that failure (empty for a bare fault)
};

// Iterates f `steps` times from x0, as the window's run does: an evaluation that leaves the formula
// in its error state (a floating-point fault, or a message such as "División por cero !") gives
// what the engine returned (0 for a fault) and the orbit goes on from there; the first such step is
// reported. The formula's parameters are used as they are set.
TOrbit Orbit(TTBaum& f, double x0, int steps);

// The words for an evaluation failure: the engine's message, or for a bare floating-point fault,
// which has none, quendra::reason::kFloatingPointFault.
std::string FaultReason(const std::string& message);

// What a worker thread needs to compile its own copy of a formula (a TTBaum holds the state of its
// running evaluation, so threads cannot share one).
struct TFormulaSource {
  std::string text;
  TAngleMode angleMode = TAngleMode::Rad;
  std::vector<std::pair<char, double>> params;  // letters set with SetParam, in this order
};

// What compiles a copy of `f` as it stands: its text, angle mode and every parameter letter's
// value.
TFormulaSource FormulaSourceOf(const TTBaum& f);

// Sets f's angle mode and parameters from `source`, then compiles its text.
void CompileFormula(const TFormulaSource& source, TTBaum& f);

// Whether an orbit has run away: |x| beyond 1e300, or not a number. Iterating further only
// overflows. Its words are quendra::reason::kEscaped.
inline bool Escaped(double x) {
  return !(x >= -1e300 && x <= 1e300);
}

// Whether the last evaluation of f failed (its status is no longer Ready).
inline bool EvaluationFailed(const TTBaum& f) {
  return !f.IsReady();
}

// Whether the failed evaluation of f at x is the orbit running away rather than a fault of the
// formula: a bare floating-point fault (no message, so an overflow or LN(0)) at an x already
// beyond 1e10. An orbit growing like x^2 overflows straight from a large value without ever
// passing 1e300, and from that far out LN(0) is not what went wrong.
inline bool FailedByRunningAway(const TTBaum& f, double x) {
  return f.ErrorText().empty() && !(x >= -1e10 && x <= 1e10);
}
