// EvaluateWithDerivative: the formula's value and its derivative in x, carried together through
// the plain program. The values are computed by the same operations in the same order as
// Evaluate's, so they agree bit for bit; the flags decide, as in Evaluate, whether the quick run
// stands or Evaluate itself must sort out a fault.
#include <cmath>
#include <limits>

#include "FaultFlags.h"
#include "MathEdit.h"
#include "Messages.h"
#include "Power.h"
#include "Program.h"

using namespace quendra;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// Runs the plain program once; `clean` and `message` as in Run. `slope` receives the derivative.
double TTBaum::RunDual(double& slope, const char*& message, bool& clean) {
  const TDualInstr* const code = FDualCode.data();
  const TDualInstr* ip = code;
  TDual* sp = FDualStack.data();
  double v = 0;  // the value of the last computed operand
  double d = 0;  // its derivative
  for (;;) {
    switch (ip->op) {
      case kDualEnd:
        clean = true;
        slope = d;
        return v;
      case kDualLoad:
        v = *ip->a;
        d = ip->kind;
        break;
      case kDualPush:
        *sp++ = {v, d};
        break;
      case kDualFault:
        std::feraiseexcept(FE_INVALID);
        clean = false;
        slope = 0;
        return 0;
      case kDualAdd: {
        const TDual l = *--sp;
        v = l.value + v;
        d = l.slope + d;
        break;
      }
      case kDualSub: {
        const TDual l = *--sp;
        v = l.value - v;
        d = l.slope - d;
        break;
      }
      case kDualMul: {
        const TDual l = *--sp;
        d = l.slope * v + l.value * d;
        v = l.value * v;
        break;
      }
      case kDualDivTest:
        if (std::fabs(v) < Epsilon) {
          message = msg::kDivisionByZero;
          v = 0;
          d = 0;
          ip = code + ip->target;
          continue;
        }
        break;
      case kDualDiv: {
        const TDual divisor = *--sp;
        const double q = v / divisor.value;
        d = divisor.slope == 0 ? d / divisor.value : (d - q * divisor.slope) / divisor.value;
        v = q;
        break;
      }
      case kDualPow: {
        const TDual base = *--sp;
        const double u = base.value;
        const double w = v;
        const double f = PowerOf(u, w, Epsilon);
        double s = 0;
        if (base.slope != 0) {
          // A whole exponent multiplies, as the value does, so negative bases work.
          const double n = std::nearbyint(w);
          if (std::fabs(w - n) < Epsilon) {
            s = n == 0 ? 0 : n * PowerOf(u, n - 1, Epsilon) * base.slope;
          } else {
            s = w * PowerOf(u, w - 1, Epsilon) * base.slope;
          }
        }
        if (d != 0 && f != 0) s += std::log(u) * f * d;
        v = f;
        d = s;
        break;
      }
      case kDualFunction: {
        // f(v) exactly as Evaluate computes it, and f'(v), multiplied by d unless d is 0.
        const bool degrees = InDegrees();
        const double k = degrees ? DegFactor : 1.0;
        const double a = degrees ? v * DegFactor : v;  // the angle of SIN, COS and TAN
        double f = 0;
        double s = 0;
        switch (ip->kind) {
          case 8:
            f = std::sin(a);
            if (d != 0) s = std::cos(a) * k;
            break;
          case 9:
            f = std::cos(a);
            if (d != 0) s = -std::sin(a) * k;
            break;
          case 10: {
            const double c = std::cos(a);
            if (std::fabs(c) < Epsilon) {
              message = msg::kBadTanArgument;
            } else {
              f = std::sin(a) / c;
              if (d != 0) s = k / (c * c);
            }
            break;
          }
          case 11:
            if (v < 0) {
              message = msg::kNegativeRoot;
            } else {
              f = std::sqrt(v);
              if (d != 0) s = f > 0 ? 0.5 / f : kInfinity;
            }
            break;
          case 12:
            if (v < 0) {
              message = msg::kNegativeLn;
            } else {
              f = std::log(v);
              if (d != 0) s = 1 / v;
            }
            break;
          case 13:
            f = std::exp(v);
            s = f;
            break;
          case 14:
            if (v > 0) {
              f = std::log(v) / kLn10;
              if (d != 0) s = 1 / (v * kLn10);
            } else {
              message = msg::kNegativeLog;
            }
            break;
          case 15:
            f = std::atan(v);
            if (d != 0) s = 1 / (1 + v * v);
            break;
          case 16:
            f = -v;
            s = -1;
            break;
          case 17:
            f = std::fabs(v);
            s = v > 0 ? 1 : v < 0 ? -1 : 0;
            break;
          case 18:
            f = v * v;
            s = 2 * v;
            break;
          case 19:
            f = std::trunc(v);
            break;
          case 20:
            f = v - std::trunc(v);
            s = 1;
            break;
          case 21:
            f = std::exp(-v * v) / kSqrt2Pi;
            if (d != 0) s = -2 * v * f;
            break;
          case 22:
            f = std::fabs(v) < Epsilon ? 0.0 : v > 0 ? 1.0 : -1.0;
            break;
          default:
            std::feraiseexcept(FE_INVALID);
            clean = false;
            slope = 0;
            return 0;
        }
        d = d == 0 ? 0 : s * d;
        v = f;
        break;
      }
    }
    ++ip;
  }
}

double TTBaum::EvaluateWithDerivative(double x, double& derivative) {
  derivative = 0;
  if (FStatus == Empty || FStatus == SyntaxError || FDualCode.empty()) return Evaluate(x);

  double slope = 0;
  const char* message = nullptr;
  bool clean = true;
  const unsigned callerFlags = FastFaults();
  if (callerFlags == 0) {
    FX = x;
    double result = RunDual(slope, message, clean);
    Settle(result);
    Settle(slope);
    const unsigned flags = FastFaults();
    if (flags == 0 && clean) {
      FStatus = Ready;
      FErrorText.clear();
      if (message != nullptr) {
        FErrorText = message;
        FStatus = EvalError;
      }
      derivative = slope;
      return result;
    }
    // A fault of the value, or only of the derivative's arithmetic: Evaluate tells which, and
    // leaves the flags clear as they were.
    ClearFastFaults(flags);
    bool faulted = false;
    const double value = EvaluateChecked(x, faulted);
    if (!faulted) derivative = slope;
    return value;
  }

  // The caller left a fault flag set. Evaluate sorts the value out and leaves the flags as it
  // must; the derivative's run then must not change them.
  bool faulted = false;
  const double value = EvaluateChecked(x, faulted);
  if (!faulted) {
    const unsigned after = FastFaults();
    FX = x;
    RunDual(slope, message, clean);
    Settle(slope);
    ClearFastFaults(FastFaults());
    RaiseFastFaults(after);
    derivative = slope;
  }
  return value;
}
