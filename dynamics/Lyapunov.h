// The Lyapunov exponent of an orbit: the mean rate at which nearby orbits separate.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "MathEdit.h"

enum class TLyapunovKind {
  Number,         // value holds the exponent
  MinusInfinity,  // f'(x_n) was exactly 0 (a superstable cycle): the mean is -infinity
  Fault,          // the evaluation of f or of f' failed at `step`
  Escape,         // the orbit ran away at `step` (|x| beyond 1e300)
};

struct TLyapunov {
  TLyapunovKind kind = TLyapunovKind::Number;
  double value = 0;  // the exponent; -infinity for MinusInfinity, NaN for Fault and Escape
  // For a Number, how far the exponent may be from the limit of longer averages: the difference
  // between the means of the two halves of the steps (an orbit still settling) plus twice the
  // standard error of the means of ten equal batches (the scatter of a chaotic orbit). NaN with
  // fewer than 20 steps, and for the other kinds.
  double error = std::numeric_limits<double>::quiet_NaN();
  int step = -1;       // the n of the x_n where it stopped being a number, -1 for a Number
  std::string reason;  // for Fault and Escape, in words (the engine's message where it gave one)
};

// The sum of ln|f'(x_n)| step after step, for an orbit followed one step at a time (the window's
// run, whose values may also be replaced between steps). Lyapunov() below is this sum over an orbit
// it iterates itself.
class TLyapunovSum {
 public:
  // The step from x_n = x: evaluates f and f' at x, adds ln|f'(x)| and answers f(x). Once the sum
  // has stopped being a number (see Lyapunov) it stays stopped and only f is evaluated.
  double Step(TTBaum& f, double x, std::int64_t n);
  bool Stopped() const { return FStopped; }
  std::int64_t Count() const { return FCount; }
  double Sum() const { return FSum; }
  // The mean so far, or what stopped it.
  TLyapunov Mean() const;

 private:
  void Stop(TLyapunov why);

  TLyapunov FStop;
  bool FStopped = false;
  double FSum = 0;
  std::int64_t FCount = 0;
};

// lambda = (1/N) * sum of ln|f'(x_n)| for n = K .. K+N-1, with K = `skip` transient steps from x0
// and N = `steps` >= 1. f' comes from the engine's forward-mode differentiation (the value and its
// derivative carried together through the formula), so it is exact up to rounding, without the
// truncation error of a difference quotient. The first x_n with f'(x_n) = 0 ends the sum with
// -infinity; a failed evaluation, a derivative that is not a finite number, or an escaped orbit
// ends it with no number at all.
TLyapunov Lyapunov(TTBaum& f, double x0, int skip, int steps);
