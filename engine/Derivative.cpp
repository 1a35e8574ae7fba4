// EvaluateWithDerivative: the formula's value and its derivative in x, carried together through
// the plain program. The values are computed by the same operations in the same order as
// Evaluate's, so they agree bit for bit; the flags decide, as in Evaluate, whether the quick run
// stands or Evaluate itself must sort out a fault.
#include <cmath>
#include <limits>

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
  if constexpr (f.refuses != nullptr) {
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

}  // namespace

// Runs the plain program once; `clean` and `message` as in Run. `slope` receives the derivative.
double TProgram::RunDual(double& slope, const char*& message, bool& clean) {
  const TInstr* const code = dual_.data();
  const TInstr* ip = code;
  TDual* sp = dualStack_.data();
  const double epsilon = owner_.Epsilon;
  double v = 0;  // the value of the last computed operand
  double d = 0;  // its derivative
  for (;;) {
    switch (ip->op) {
      case kEnd:
        clean = true;
        slope = d;
        return v;
      case kLoad:
        v = *ip->a;
        d = ip->target;
        break;
      case kPush:
        *sp++ = {v, d};
        break;
      case kFault:
        std::feraiseexcept(FE_INVALID);
        clean = false;
        slope = 0;
        return 0;
      case kAddSA: {
        const TDual l = *--sp;
        v = l.value + v;
        d = l.slope + d;
        break;
      }
      case kSubSA: {
        const TDual l = *--sp;
        v = l.value - v;
        d = l.slope - d;
        break;
      }
      case kMulSA: {
        const TDual l = *--sp;
        d = l.slope * v + l.value * d;
        v = l.value * v;
        break;
      }
      case kDivTest:
        if (std::fabs(v) < epsilon) {
          message = msg::kDivisionByZero;
          v = 0;
          d = 0;
          ip = code + ip->target;
          continue;
        }
        break;
      case kDivAS: {
        const TDual divisor = *--sp;
        const double q = v / divisor.value;
        d = divisor.slope == 0 ? d / divisor.value : (d - q * divisor.slope) / divisor.value;
        v = q;
        break;
      }
      case kPowSA: {
        const TDual base = *--sp;
        const double u = base.value;
        const double w = v;
        const double f = PowerOf(u, w, epsilon);
        double s = 0;
        if (base.slope != 0) {
          // A whole exponent multiplies, as the value does, so negative bases work.
          const double n = std::nearbyint(w);
          if (std::fabs(w - n) < epsilon) {
            s = n == 0 ? 0 : n * PowerOf(u, n - 1, epsilon) * base.slope;
          } else {
            s = w * PowerOf(u, w - 1, epsilon) * base.slope;
          }
        }
        if (d != 0 && f != 0) s += std::log(u) * f * d;
        v = f;
        d = s;
        break;
      }
      case kFunction:
        v = kApplyWithSlope[ip->target](v, d, owner_, message);
        break;
      default:
        // The plain program holds no fused instructions.
        std::feraiseexcept(FE_INVALID);
        clean = false;
        slope = 0;
        return 0;
    }
    ++ip;
  }
}

double TProgram::EvaluateWithDerivative(double x, double& derivative, std::uint8_t& status,
                                        std::string& errorText) {
  derivative = 0;
  bool faulted = false;
  if (dual_.empty()) return Evaluate<kTricks>(x, status, errorText, faulted);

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
