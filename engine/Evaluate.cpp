#include <cmath>

#include "FaultFlags.h"
#include "MathEdit.h"
#include "Messages.h"
#include "Power.h"
#include "Program.h"

using namespace quendra;

// Runs the program once and returns its value. `clean` turns false when a missing operand ends
// it (in the replay also at the first floating-point fault); `message` is the last message a node
// wrote before that point.
// Without `Checked` the run goes on through faults and the caller looks at the flags afterwards.
// Dispatch is threaded through a table of label addresses (a GNU extension that GCC and clang
// share): each instruction jumps straight to the next one's code.
template <bool Checked>
double TTBaum::Run(const char*& message, bool& clean) {
#define QUENDRA_OP_LABEL(name) &&op_##name,
  static const void* const kLabels[] = {QUENDRA_OPS(QUENDRA_OP_LABEL)};
#undef QUENDRA_OP_LABEL
  static_assert(sizeof kLabels / sizeof kLabels[0] == kOpCount);

  const TInstr* const code = FCode.data();
  const TInstr* ip = code;
  double* sp = FStack.data();
  double acc = 0;
  // Epsilon and the angle mode are read where they are needed rather than held in registers
  // for the whole run, which keeps the entry of this function short.

#define NEXT                            \
  do {                                  \
    if constexpr (Checked) {            \
      if (FaultRaised(acc)) goto fault; \
    }                                   \
    ++ip;                               \
    goto* kLabels[ip->op];              \
  } while (0)
#define JUMP_TO_TARGET      \
  do {                      \
    ip = code + ip->target; \
    goto* kLabels[ip->op];  \
  } while (0)
#define DIVISION_BY_ZERO            \
  do {                              \
    message = msg::kDivisionByZero; \
    acc = 0;                        \
  } while (0)

  goto* kLabels[ip->op];

op_End:
  clean = true;
  return acc;
op_Load:
  acc = *ip->a;
  NEXT;
op_Push:
  *sp++ = acc;
  NEXT;
op_Fault:
  // A missing operand counts as an invalid operation.
  std::feraiseexcept(FE_INVALID);
  goto fault;
op_AddLL:
  acc = *ip->a + *ip->b;
  NEXT;
op_AddAL:
  acc = acc + *ip->b;
  NEXT;
op_AddSA:
  acc = *--sp + acc;
  NEXT;
op_SubLL:
  acc = *ip->a - *ip->b;
  NEXT;
op_SubAL:
  acc = acc - *ip->b;
  NEXT;
op_SubLA:
  acc = *ip->a - acc;
  NEXT;
op_SubSA:
  acc = *--sp - acc;
  NEXT;
op_MulLL:
  acc = *ip->a * *ip->b;
  NEXT;
op_MulAL:
  acc = acc * *ip->b;
  NEXT;
op_MulSA:
  acc = *--sp * acc;
  NEXT;
#define JOINED(name, op, op2)             \
  op_##name : {                           \
    double right = *ip->a op2 * ip->b;    \
    if constexpr (Checked) {              \
      if (FaultRaised(right)) goto fault; \
    }                                     \
    acc = acc op right;                   \
    NEXT;                                 \
  }
  JOINED(AddAddLL, +, +)
  JOINED(AddSubLL, +, -)
  JOINED(AddMulLL, +, *)
  JOINED(SubAddLL, -, +)
  JOINED(SubSubLL, -, -)
  JOINED(SubMulLL, -, *)
  JOINED(MulAddLL, *, +)
  JOINED(MulSubLL, *, -)
  JOINED(MulMulLL, *, *)
#undef JOINED
op_DivZero:
  DIVISION_BY_ZERO;
  NEXT;
op_DivLL : {
  const double d = *ip->b;
  if (std::fabs(d) < Epsilon) {
    DIVISION_BY_ZERO;
  } else {
    acc = *ip->a / d;
  }
  NEXT;
}
op_DivAL:
  acc = acc / *ip->b;
  NEXT;
op_DivLA:
  if (std::fabs(acc) < Epsilon) {
    DIVISION_BY_ZERO;
  } else {
    acc = *ip->a / acc;
  }
  NEXT;
op_DivTestL:
  if (std::fabs(*ip->b) < Epsilon) {
    DIVISION_BY_ZERO;
    JUMP_TO_TARGET;
  }
  NEXT;
op_DivTest:
  if (std::fabs(acc) < Epsilon) {
    DIVISION_BY_ZERO;
    JUMP_TO_TARGET;
  }
  NEXT;
op_DivAS:
  acc = acc / *--sp;
  NEXT;
op_PowLL:
  acc = PowerOf(*ip->a, *ip->b, Epsilon);
  NEXT;
op_PowAL:
  acc = PowerOf(acc, *ip->b, Epsilon);
  NEXT;
op_PowLA:
  acc = PowerOf(*ip->a, acc, Epsilon);
  NEXT;
op_PowSA : {
  const double base = *--sp;
  acc = PowerOf(base, acc, Epsilon);
  NEXT;
}
op_PowAI : {
  const int n = ip->target;
  double r = 1;
  for (int i = n < 0 ? -n : n; i > 0; --i) r = r * acc;
  acc = n < 0 ? 1 / r : r;
  NEXT;
}
op_Sin:
  acc = std::sin(InDegrees() ? acc * DegFactor : acc);
  NEXT;
op_Cos:
  acc = std::cos(InDegrees() ? acc * DegFactor : acc);
  NEXT;
op_Tan : {
  const double a = InDegrees() ? acc * DegFactor : acc;
  double c = std::cos(a);
  if constexpr (Checked) {
    if (FaultRaised(c)) goto fault;
  }
  if (std::fabs(c) < Epsilon) {
    message = msg::kBadTanArgument;
    acc = 0;
  } else {
    acc = std::sin(a) / c;
  }
  NEXT;
}
op_Sqrt:
  if (acc < 0) {
    message = msg::kNegativeRoot;
    acc = 0;
  } else {
    acc = std::sqrt(acc);
  }
  NEXT;
op_Ln:
  // ln(0) passes the test and is a fault (division by zero) of its own.
  if (acc < 0) {
    message = msg::kNegativeLn;
    acc = 0;
  } else {
    acc = std::log(acc);
  }
  NEXT;
op_Exp:
  acc = std::exp(acc);
  NEXT;
op_Log:
  if (acc > 0) {
    acc = std::log(acc) / kLn10;
  } else {
    message = msg::kNegativeLog;
    acc = 0;
  }
  NEXT;
op_Arctan:
  acc = std::atan(acc);
  NEXT;
op_Neg:
  acc = -acc;
  NEXT;
op_Abs:
  acc = std::fabs(acc);
  NEXT;
op_Sqr:
  acc = acc * acc;
  NEXT;
op_Int:
  acc = std::trunc(acc);
  NEXT;
op_Frac:
  acc = acc - std::trunc(acc);
  NEXT;
op_Normal:
  acc = std::exp(-acc * acc) / kSqrt2Pi;
  NEXT;
op_Sgn:
  acc = std::fabs(acc) < Epsilon ? 0.0 : acc > 0 ? 1.0 : -1.0;
  NEXT;

fault:
  clean = false;
  return 0;
#undef NEXT
#undef JUMP_TO_TARGET
#undef DIVISION_BY_ZERO
}

double TTBaum::Evaluate(double x) {
  bool faulted = false;
  return EvaluateChecked(x, faulted);
}

double TTBaum::EvaluateChecked(double x, bool& faulted) {
  faulted = false;
  if (FStatus == Empty || FStatus == SyntaxError) return 0;
  FStatus = Ready;
  FErrorText.clear();
  if (FCode.empty()) return 0;  // an empty tree
  FX = x;

  const char* message = nullptr;
  bool clean = true;
  double result = Run<false>(message, clean);
  Settle(result);
  const unsigned flags = FastFaults();
  if (flags != 0) {
    // Some operation faulted, or the caller had left a fault flag set. Replay from clear flags,
    // testing after every step, so that the evaluation ends at the first fault and keeps only the
    // messages written before it. When the replay runs clean the flags were the caller's and
    // are put back (each evaluation then takes this slower path until the caller clears them);
    // after a fault they are cleared.
    ClearFastFaults(flags);
    std::fexcept_t x87State;
    std::fegetexceptflag(&x87State, kFaultExcepts);
    std::feclearexcept(kFaultExcepts);
    message = nullptr;
    clean = true;
    result = Run<true>(message, clean);
    std::fesetexceptflag(&x87State, kFaultExcepts);
    ClearFastFaults(FastFaults());
    if (clean) RaiseFastFaults(flags);
  }

  if (!clean) {
    result = 0;
    FStatus = EvalError;
    faulted = true;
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
