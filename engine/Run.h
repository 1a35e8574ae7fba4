// The evaluation of a program, a template over the fast-path pieces so that the benchmark can
// measure each piece against its plain form. Private to the engine (and its benchmark).
#pragma once

#include <array>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "FaultFlags.h"
#include "Functions.h"
#include "Messages.h"
#include "Power.h"
#include "Program.h"

namespace quendra {

// Function `I` of the table at v: its check (writing its message, value 0), else its value.
template <std::size_t I>
double ApplyFunction(double v, const TTBaum& b, const char*& message) {
  constexpr TFunction f = kFunctions[I];
  // A plain if: the row is a constant, so the compiler drops the test for rows without a check;
  // `if constexpr` on a function pointer is refused by GCC in sanitized builds.
  if (f.refuses != nullptr) {
    if (f.refuses(v, b)) {
      message = f.message;
      return 0;
    }
  }
  return f.value(v, b);
}

using TApply = double (*)(double, const TTBaum&, const char*&);

template <std::size_t... I>
constexpr std::array<TApply, sizeof...(I)> MakeApplyTable(std::index_sequence<I...>) {
  return {&ApplyFunction<I>...};
}

// One entry per row of kFunctions, indexed by an instruction's target.
inline constexpr auto kApply = MakeApplyTable(std::make_index_sequence<kFunctionCount>{});

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-label"
#endif

// Runs the program once: its value and the last message a node wrote (nullptr: none), both
// returned in registers. A missing operand (when `Checked`, also the first floating-point fault)
// ends the run with the value 0 and the note kFaultNote; a checked run then leaves the message
// written before the fault in faultMessage_. Unchecked, the run goes on through faults and the
// caller looks at the flags afterwards.
// Every case of the switch also carries a label: with `Threaded` each instruction jumps straight
// to the next one's label through a table of label addresses (a GNU extension of GCC and clang).
template <bool Threaded, bool Checked>
TOutcome TProgram::Run(double x) {
  const TInstr* const code = code_.data();
  const TInstr* ip = code;
  double* sp = stack_.data();
  double acc = 0;
  const char* message = nullptr;
  const TTBaum& owner = owner_;

  [[maybe_unused]] const void* const* labels = nullptr;
  if constexpr (Threaded) {
#define QUENDRA_OP_LABEL(name) &&op_##name,
    static const void* const kLabels[] = {QUENDRA_OPS(QUENDRA_OP_LABEL)};
#undef QUENDRA_OP_LABEL
    static_assert(sizeof kLabels / sizeof kLabels[0] == kOpCount);
    labels = kLabels;
  }

  // Leaves are read in place, except x, which is held in a register.
  const double* const xSlot = &x_;
#define A (ip->a == xSlot ? x : *ip->a)
#define B (ip->b == xSlot ? x : *ip->b)
#define DISPATCH            \
  if constexpr (Threaded) { \
    goto* labels[ip->op];   \
  } else {                  \
    goto dispatch;          \
  }
#define NEXT                            \
  do {                                  \
    if constexpr (Checked) {            \
      if (FaultRaised(acc)) goto fault; \
    }                                   \
    ++ip;                               \
    DISPATCH                            \
  } while (0)
#define JUMP_TO_TARGET      \
  do {                      \
    ip = code + ip->target; \
    DISPATCH                \
  } while (0)
#define DIVISION_BY_ZERO            \
  do {                              \
    message = msg::kDivisionByZero; \
    acc = 0;                        \
  } while (0)
#define OP(name) \
  case k##name:  \
    op_##name:

  if constexpr (Threaded) goto* labels[ip->op];
dispatch:
  switch (ip->op) {
    OP(End) {
      return {acc, message};
    }
    OP(Load) {
      acc = A;
      NEXT;
    }
    OP(Push) {
      *sp++ = acc;
      NEXT;
    }
    OP(Fault) {
      // A missing operand counts as an invalid operation.
      std::feraiseexcept(FE_INVALID);
      goto fault;
    }
    OP(AddSA) {
      acc = *--sp + acc;
      NEXT;
    }
    OP(SubSA) {
      acc = *--sp - acc;
      NEXT;
    }
    OP(MulSA) {
      acc = *--sp * acc;
      NEXT;
    }
    OP(PowSA) {
      const double base = *--sp;
      acc = PowerOf(base, acc, owner.Epsilon);
      NEXT;
    }
    OP(DivTest) {
      if (std::fabs(acc) < owner.Epsilon) {
        DIVISION_BY_ZERO;
        JUMP_TO_TARGET;
      }
      NEXT;
    }
    OP(DivAS) {
      acc = acc / *--sp;
      NEXT;
    }
    OP(Function) {
      acc = kApply[ip->target](acc, owner, message);
      NEXT;
    }

    OP(AddLL) {
      acc = A + B;
      NEXT;
    }
    OP(AddAL) {
      acc = acc + B;
      NEXT;
    }
    OP(SubLL) {
      acc = A - B;
      NEXT;
    }
    OP(SubAL) {
      acc = acc - B;
      NEXT;
    }
    OP(SubLA) {
      acc = A - acc;
      NEXT;
    }
    OP(MulLL) {
      acc = A * B;
      NEXT;
    }
    OP(MulAL) {
      acc = acc * B;
      NEXT;
    }
    OP(PowLL) {
      acc = PowerOf(A, B, owner.Epsilon);
      NEXT;
    }
    OP(PowAL) {
      acc = PowerOf(acc, B, owner.Epsilon);
      NEXT;
    }
    OP(PowLA) {
      acc = PowerOf(A, acc, owner.Epsilon);
      NEXT;
    }
    OP(DivZero) {
      DIVISION_BY_ZERO;
      NEXT;
    }
    OP(DivLL) {
      const double d = B;
      if (std::fabs(d) < owner.Epsilon) {
        DIVISION_BY_ZERO;
      } else {
        acc = A / d;
      }
      NEXT;
    }
    OP(DivAL) {
      acc = acc / B;
      NEXT;
    }
    OP(DivLA) {
      if (std::fabs(acc) < owner.Epsilon) {
        DIVISION_BY_ZERO;
      } else {
        acc = A / acc;
      }
      NEXT;
    }
    OP(DivTestL) {
      if (std::fabs(B) < owner.Epsilon) {
        DIVISION_BY_ZERO;
        JUMP_TO_TARGET;
      }
      NEXT;
    }

#define JOINED(name, op, op2)             \
  OP(name) {                              \
    double right = A op2 B;               \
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

    OP(PowAI) {
      const int n = ip->target;
      double r = 1;
      for (int i = n < 0 ? -n : n; i > 0; --i) r = r * acc;
      acc = n < 0 ? 1 / r : r;
      NEXT;
    }
    case kOpCount:
      break;
  }

fault:
  faultMessage_ = message;
  return {0, kFaultNote};
#undef OP
#undef A
#undef B
#undef NEXT
#undef DISPATCH
#undef JUMP_TO_TARGET
#undef DIVISION_BY_ZERO
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

template <TTricks T>
[[gnu::always_inline]] inline double TProgram::Evaluate(double x, std::uint8_t& status,
                                                        std::string& errorText, bool& faulted) {
  status = TTBaum::Ready;
  errorText.clear();
  faulted = false;
  if (code_.empty()) return 0;  // an empty tree

  if constexpr (T.replay) {
    const TOutcome run =
        T.shapes && shape_ != nullptr ? shape_(code_.data(), x, &x_) : Run<T.threaded, false>(x);
    if constexpr (T.finite) {
      if (faultsShowInValue_ && run.note == nullptr && IsFinite(run.value)) return run.value;
    }
    double value = run.value;
    Settle(value);
    const unsigned flags = ReadFaults<T.sse>();
    if (flags == 0 && run.note == nullptr) return value;
    return Conclude<T>(x, run, flags, status, errorText, faulted);
  } else {
    // One run that tests the flags after every instruction, from clear flags; the caller's
    // flags come back after a clean run.
    std::fexcept_t callerFlags;
    std::fegetexceptflag(&callerFlags, kFaultExcepts);
    std::feclearexcept(kFaultExcepts);
    const TOutcome run = Run<T.threaded, true>(x);
    if (run.note != kFaultNote) {
      std::fesetexceptflag(&callerFlags, kFaultExcepts);
    } else {
      std::feclearexcept(kFaultExcepts);
    }
    return Conclude<T>(x, run, 0, status, errorText, faulted);
  }
}

// The rest of an evaluation that met a fault flag or a message, out of line so that the clean
// evaluation stays short.
template <TTricks T>
double TProgram::Conclude(double x, TOutcome run, unsigned flags, std::uint8_t& status,
                          std::string& errorText, bool& faulted) {
  if (flags != 0) {
    // Some operation faulted, or the caller had left a fault flag set. Replay from clear
    // flags, testing after every step, so that the evaluation ends at the first fault and
    // keeps only the messages written before it. When the replay runs clean the flags were
    // the caller's and are put back (each evaluation then takes this slower path until the
    // caller clears them); after a fault they are cleared.
    ClearFaults<T.sse>(flags);
    std::fexcept_t x87State;
    std::fegetexceptflag(&x87State, kFaultExcepts);
    std::feclearexcept(kFaultExcepts);
    run = Run<T.threaded, true>(x);
    std::fesetexceptflag(&x87State, kFaultExcepts);
    ClearFaults<T.sse>(ReadFaults<T.sse>());
    if (run.note != kFaultNote) RaiseFaults<T.sse>(flags);
  }
  const char* message = run.note;
  if (run.note == kFaultNote) {
    message = faultMessage_;
    run.value = 0;
    status = TTBaum::EvalError;
    faulted = true;
  }
  if (message != nullptr) {
    errorText = message;
    status = TTBaum::EvalError;
  }
  return run.value;
}

}  // namespace quendra
