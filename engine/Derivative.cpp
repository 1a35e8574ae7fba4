// EvaluateWithDerivative: the formula's value and its derivative in x, carried together through
// the evaluation program. Every instruction computes its value by the same operations in the
// same order as Evaluate's, so the values agree bit for bit; the flags decide, as in Evaluate,
// whether the quick run stands or Evaluate itself must sort out a fault.
#include <array>
#include <cfenv>
#include <cmath>
#include <string>
#include <utility>

#include "FaultFlags.h"
#include "Functions.h"
#include "Power.h"
#include "Program.h"
#include "Run.h"

namespace quendra {

namespace {

// Function `I` of the table at (v, d): its check (message, value and slope 0), else its value,
// and its slope times d; a constant argument (d = 0) stays constant whatever the slope.
template <std::size_t I>
double ApplyFunctionWithSlope(double v, double& d, const TTBaum& b, const char*& message) {
  constexpr TFunction f = kFunctions[I];
  // A plain if: the row is a constant, so the compiler drops the test for rows without a check;
  // `if constexpr` on a function pointer is refused by GCC in sanitized builds.
  if (f.refuses != nullptr) {
    if (f.refuses(v, b)) {
      message = f.message;
      d = 0;
      return 0;
    }
  }
  const double y = f.value(v, b);
  d = d == 0 ? 0 : f.slope(v, y, b) * d;
  return y;
}

using TApplyWithSlope = double (*)(double, double&, const TTBaum&, const char*&);

template <std::size_t... I>
constexpr std::array<TApplyWithSlope, sizeof...(I)> MakeTable(std::index_sequence<I...>) {
  return {&ApplyFunctionWithSlope<I>...};
}

constexpr auto kApplyWithSlope = MakeTable(std::make_index_sequence<kFunctionCount>{});

// The rules of the operators on (value, derivative) pairs; each value as Evaluate computes it.
TDual Sum(TDual l, TDual r) {
  return {l.value + r.value, l.slope + r.slope};
}
TDual Difference(TDual l, TDual r) {
  return {l.value - r.value, l.slope - r.slope};
}
TDual Product(TDual l, TDual r) {
  return {l.value * r.value, l.slope * r.value + l.value * r.slope};
}
TDual Quotient(TDual l, TDual r) {
  const double q = l.value / r.value;
  return {q, r.slope == 0 ? l.slope / r.value : (l.slope - q * r.slope) / r.value};
}
// The slope of u^w as its value would be: n*u^(n-1)*u' for a whole exponent n (so negative bases
// work), w*u^(w-1)*u' otherwise, plus ln(u)*u^w*w' when the exponent moves. A term whose factor
// u' or w' is 0 is left out, and so is the second one when u^w is 0.
double PowerSlope(TDual u, TDual w, double f, double epsilon) {
  double s = 0;
  if (u.slope != 0) {
    const double n = std::nearbyint(w.value);
    if (std::fabs(w.value - n) < epsilon) {
      s = n == 0 ? 0 : n * PowerOf(u.value, n - 1, epsilon) * u.slope;
    } else {
      s = w.value * PowerOf(u.value, w.value - 1, epsilon) * u.slope;
    }
  }
  if (w.slope != 0 && f != 0) s += std::log(u.value) * f * w.slope;
  return s;
}
TDual Raised(TDual u, TDual w, double epsilon) {
  const double f = PowerOf(u.value, w.value, epsilon);
  return {f, PowerSlope(u, w, f, epsilon)};
}

}  // namespace

// Runs the program once, as Run<false, false> does, carrying the derivative along. `clean` and
// `message` as in Run; `slope` receives the derivative.
double TProgram::RunDual(double& slope, const char*& message, bool& clean) {
  const TInstr* const code = code_.data();
  const TInstr* ip = code;
  TDual* sp = dualStack_.data();
  const double epsilon = owner_.Epsilon;
  const auto leaf = [this](const double* p) { return TDual{*p, p == &x_ ? 1.0 : 0.0}; };
  const TDual zero{0, 0};
  TDual acc = zero;
  for (;; ++ip) {
    switch (ip->op) {
      case kEnd:
        clean = true;
        slope = acc.slope;
        return acc.value;
      case kLoad:
        acc = leaf(ip->a);
        break;
      case kPush:
        *sp++ = acc;
        break;
      case kFault:
        std::feraiseexcept(FE_INVALID);
        clean = false;
        slope = 0;
        return 0;
      case kAddSA:
        --sp;
        acc = Sum(*sp, acc);
        break;
      case kSubSA:
        --sp;
        acc = Difference(*sp, acc);
        break;
      case kMulSA:
        --sp;
        acc = Product(*sp, acc);
        break;
      case kPowSA:
        --sp;
        acc = Raised(*sp, acc, epsilon);
        break;
      case kDivTest:
        if (std::fabs(acc.value) < epsilon) {
          message = msg::kDivisionByZero;
          acc = zero;
          ip = code + ip->target - 1;
        }
        break;
      case kDivAS:
        --sp;
        acc = Quotient(acc, *sp);
        break;
      case kFunction:
        acc.value = kApplyWithSlope[ip->target](acc.value, acc.slope, owner_, message);
        break;
      case kAddLL:
        acc = Sum(leaf(ip->a), leaf(ip->b));
        break;
      case kAddAL:
        acc = Sum(acc, leaf(ip->b));
        break;
      case kSubLL:
        acc = Difference(leaf(ip->a), leaf(ip->b));
        break;
      case kSubAL:
        acc = Difference(acc, leaf(ip->b));
        break;
      case kSubLA:
        acc = Difference(leaf(ip->a), acc);
        break;
      case kMulLL:
        acc = Product(leaf(ip->a), leaf(ip->b));
        break;
      case kMulAL:
        acc = Product(acc, leaf(ip->b));
        break;
      case kPowLL:
        acc = Raised(leaf(ip->a), leaf(ip->b), epsilon);
        break;
      case kPowAL:
        acc = Raised(acc, leaf(ip->b), epsilon);
        break;
      case kPowLA:
        acc = Raised(leaf(ip->a), acc, epsilon);
        break;
      case kDivZero:
        message = msg::kDivisionByZero;
        acc = zero;
        break;
      case kDivLL:
        if (std::fabs(*ip->b) < epsilon) {
          message = msg::kDivisionByZero;
          acc = zero;
        } else {
          acc = Quotient(leaf(ip->a), leaf(ip->b));
        }
        break;
      case kDivAL:
        acc = Quotient(acc, leaf(ip->b));
        break;
      case kDivLA:
        if (std::fabs(acc.value) < epsilon) {
          message = msg::kDivisionByZero;
          acc = zero;
        } else {
          acc = Quotient(leaf(ip->a), acc);
        }
        break;
      case kDivTestL:
        if (std::fabs(*ip->b) < epsilon) {
          message = msg::kDivisionByZero;
          acc = zero;
          ip = code + ip->target - 1;
        }
        break;
      case kAddAddLL:
        acc = Sum(acc, Sum(leaf(ip->a), leaf(ip->b)));
        break;
      case kAddSubLL:
        acc = Sum(acc, Difference(leaf(ip->a), leaf(ip->b)));
        break;
      case kAddMulLL:
        acc = Sum(acc, Product(leaf(ip->a), leaf(ip->b)));
        break;
      case kSubAddLL:
        acc = Difference(acc, Sum(leaf(ip->a), leaf(ip->b)));
        break;
      case kSubSubLL:
        acc = Difference(acc, Difference(leaf(ip->a), leaf(ip->b)));
        break;
      case kSubMulLL:
        acc = Difference(acc, Product(leaf(ip->a), leaf(ip->b)));
        break;
      case kMulAddLL:
        acc = Product(acc, Sum(leaf(ip->a), leaf(ip->b)));
        break;
      case kMulSubLL:
        acc = Product(acc, Difference(leaf(ip->a), leaf(ip->b)));
        break;
      case kMulMulLL:
        acc = Product(acc, Product(leaf(ip->a), leaf(ip->b)));
        break;
      case kPowAI: {
        // The value multiplied out exactly as Evaluate does; the slope as for any whole power.
        const int n = ip->target;
        double r = 1;
        for (int i = n < 0 ? -n : n; i > 0; --i) r = r * acc.value;
        const double f = n < 0 ? 1 / r : r;
        acc = {f, PowerSlope(acc, TDual{static_cast<double>(n), 0}, f, epsilon)};
        break;
      }
      case kOpCount:
        std::feraiseexcept(FE_INVALID);
        clean = false;
        slope = 0;
        return 0;
    }
  }
}

double TProgram::EvaluateWithDerivative(double x, double& derivative, std::uint8_t& status,
                                        std::string& errorText) {
  derivative = 0;
  bool faulted = false;
  if (code_.empty()) return Evaluate<kTricks>(x, status, errorText, faulted);

  double slope = 0;
  const char* message = nullptr;
  bool clean = true;
  if (ReadFaults<kTricks.sse>() == 0) {
    x_ = x;
    double result = RunDual(slope, message, clean);
    Settle(result);
    Settle(slope);
    const unsigned flags = ReadFaults<kTricks.sse>();
    if (flags == 0 && clean) {
      status = TTBaum::Ready;
      errorText.clear();
      if (message != nullptr) {
        errorText = message;
        status = TTBaum::EvalError;
      }
      derivative = slope;
      return result;
    }
    // A fault of the value, or only of the derivative's arithmetic: Evaluate tells which, and
    // leaves the flags clear as they were.
    ClearFaults<kTricks.sse>(flags);
    const double value = Evaluate<kTricks>(x, status, errorText, faulted);
    if (!faulted) derivative = slope;
    return value;
  }

  // The caller left a fault flag set. Evaluate sorts the value out and leaves the flags as it
  // must; the derivative's run then must not change them.
  const double value = Evaluate<kTricks>(x, status, errorText, faulted);
  if (!faulted) {
    const unsigned after = ReadFaults<kTricks.sse>();
    x_ = x;
    RunDual(slope, message, clean);
    Settle(slope);
    ClearFaults<kTricks.sse>(ReadFaults<kTricks.sse>());
    RaiseFaults<kTricks.sse>(after);
    derivative = slope;
  }
  return value;
}

}  // namespace quendra
