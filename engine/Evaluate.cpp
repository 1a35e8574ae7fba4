#include <cmath>

#include "FaultFlags.h"
#include "MathEdit.h"
#include "Messages.h"
#include "Power.h"
#include "Program.h"

using namespace quendra;

namespace {

constexpr double kLn10 = 2.302585092994046;  // ln(10) rounded to double
const double kSqrt2Pi = std::sqrt(6.283185307179586);

}  // namespace

// Runs the program once. Returns false when a missing operand ends it (in the replay also at the
// first floating-point fault); `message` is the last message a node wrote before that point.
// Without `Checked` the run goes on through faults and the caller looks at the flags afterwards.
template <bool Checked>
bool TTBaum::Run(double& result, const char*& message) {
  const TInstr* const code = FCode.data();
  double* sp = FStack.data();
  const bool degrees = FAngleMode == TAngleMode::Deg;
  const double eps = Epsilon;
  double acc = 0;
  for (const TInstr* ip = code;; ++ip) {
    switch (ip->op) {
      case kEnd:
        Settle(acc);
        result = acc;
        return true;
      case kLoad:
        acc = *ip->a;
        break;
      case kPush:
        *sp++ = acc;
        break;
      case kFault:
        // A missing operand counts as an invalid operation.
        std::feraiseexcept(FE_INVALID);
        result = 0;
        return false;
      case kAddLL:
        acc = *ip->a + *ip->b;
        break;
      case kAddAL:
        acc = acc + *ip->b;
        break;
      case kAddSA:
        acc = *--sp + acc;
        break;
      case kSubLL:
        acc = *ip->a - *ip->b;
        break;
      case kSubAL:
        acc = acc - *ip->b;
        break;
      case kSubLA:
        acc = *ip->a - acc;
        break;
      case kSubSA:
        acc = *--sp - acc;
        break;
      case kMulLL:
        acc = *ip->a * *ip->b;
        break;
      case kMulAL:
        acc = acc * *ip->b;
        break;
      case kMulSA:
        acc = *--sp * acc;
        break;
      case kDivZero:
        message = msg::kDivisionByZero;
        acc = 0;
        break;
      case kDivLL: {
        const double d = *ip->b;
        if (std::fabs(d) < eps) {
          message = msg::kDivisionByZero;
          acc = 0;
        } else {
          acc = *ip->a / d;
        }
        break;
      }
      case kDivAL:
        acc = acc / *ip->b;
        break;
      case kDivLA:
        if (std::fabs(acc) < eps) {
          message = msg::kDivisionByZero;
          acc = 0;
        } else {
          acc = *ip->a / acc;
        }
        break;
      case kDivTestL:
        if (std::fabs(*ip->b) < eps) {
          message = msg::kDivisionByZero;
          acc = 0;
          ip = code + ip->target - 1;
        }
        break;
      case kDivTest:
        if (std::fabs(acc) < eps) {
          message = msg::kDivisionByZero;
          acc = 0;
          ip = code + ip->target - 1;
        }
        break;
      case kDivAS:
        acc = acc / *--sp;
        break;
      case kPowLL:
        acc = PowerOf(*ip->a, *ip->b, eps);
        break;
      case kPowAL:
        acc = PowerOf(acc, *ip->b, eps);
        break;
      case kPowLA:
        acc = PowerOf(*ip->a, acc, eps);
        break;
      case kPowSA: {
        const double base = *--sp;
        acc = PowerOf(base, acc, eps);
        break;
      }
      case kPowAI: {
        const int n = ip->target;
        double r = 1;
        for (int i = n < 0 ? -n : n; i > 0; --i) r = r * acc;
        acc = n < 0 ? 1 / r : r;
        break;
      }
      case kSin:
        acc = std::sin(degrees ? acc * DegFactor : acc);
        break;
      case kCos:
        acc = std::cos(degrees ? acc * DegFactor : acc);
        break;
      case kTan: {
        const double a = degrees ? acc * DegFactor : acc;
        double c = std::cos(a);
        if constexpr (Checked) {
          if (FaultRaised(c)) {
            result = 0;
            return false;
          }
        }
        if (std::fabs(c) < eps) {
          message = msg::kBadTanArgument;
          acc = 0;
        } else {
          acc = std::sin(a) / c;
        }
        break;
      }
      case kSqrt:
        if (acc < 0) {
          message = msg::kNegativeRoot;
          acc = 0;
        } else {
          acc = std::sqrt(acc);
        }
        break;
      case kLn:
        // ln(0) passes the test and is a fault (division by zero) of its own.
        if (acc < 0) {
          message = msg::kNegativeLn;
          acc = 0;
        } else {
          acc = std::log(acc);
        }
        break;
      case kExp:
        acc = std::exp(acc);
        break;
      case kLog:
        if (acc > 0) {
          acc = std::log(acc) / kLn10;
        } else {
          message = msg::kNegativeLog;
          acc = 0;
        }
        break;
      case kArctan:
        acc = std::atan(acc);
        break;
      case kNeg:
        acc = -acc;
        break;
      case kAbs:
        acc = std::fabs(acc);
        break;
      case kSqr:
        acc = acc * acc;
        break;
      case kInt:
        acc = std::trunc(acc);
        break;
      case kFrac:
        acc = acc - std::trunc(acc);
        break;
      case kNormal:
        acc = std::exp(-acc * acc) / kSqrt2Pi;
        break;
      case kSgn:
        acc = std::fabs(acc) < eps ? 0.0 : acc > 0 ? 1.0 : -1.0;
        break;
    }
    if constexpr (Checked) {
      if (FaultRaised(acc)) {
        result = 0;
        return false;
      }
    }
  }
}

double TTBaum::Evaluate(double x) {
  if (FStatus == Empty || FStatus == SyntaxError) return 0;
  FStatus = Ready;
  FErrorText.clear();
  if (FRoot == nullptr || FCode.empty()) return 0;
  FX = x;

  // Flags the caller left set are put aside so that only this evaluation's faults count.
  const unsigned callerFaults = FastFaults();
  ClearFastFaults(callerFaults);

  const char* message = nullptr;
  double result = 0;
  bool clean = Run<false>(result, message);
  const unsigned faults = FastFaults();
  if (faults != 0) {
    // Some operation faulted. Replay, testing after every step, so that the evaluation ends at
    // the first fault and keeps only the messages written before it.
    ClearFastFaults(faults);
    std::fexcept_t x87State;
    std::fegetexceptflag(&x87State, kFaultExcepts);
    std::feclearexcept(kFaultExcepts);
    message = nullptr;
    clean = Run<true>(result, message);
    std::fesetexceptflag(&x87State, kFaultExcepts);
    ClearFastFaults(FastFaults());
  }
  RaiseFastFaults(callerFaults);

  if (!clean) {
    result = 0;
    FStatus = EvalError;
  }
  if (message != nullptr) {
    FErrorText = message;
    FStatus = EvalError;
  }
  return result;
}

double TTBaum::Power(double base, double exponent) {
  return PowerOf(base, exponent, Epsilon);
}
