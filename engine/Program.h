// The compiled form of a formula tree: a flat postfix program for an accumulator machine. Every
// instruction reads the accumulator and leaves its result there; values waiting for a second
// operand sit on a preallocated stack. Leaves (numbers, x, parameters) are read through pointers,
// so an operator with a leaf operand is one instruction.
#pragma once

#include <cmath>
#include <cstdint>

#include "MathEdit.h"

namespace quendra {
inline constexpr double kLn10 = 2.302585092994046;  // ln(10) rounded to double
inline const double kSqrt2Pi = std::sqrt(6.283185307179586);
}  // namespace quendra

// Every instruction of the machine; the evaluation's dispatch table follows this order.
#define QUENDRA_OPS(X)                                                                       \
  X(End)                                                                                     \
  X(Load)  /* acc = *a */                                                                    \
  X(Push)  /* push acc */                                                                    \
  X(Fault) /* a missing operand */                                                           \
  X(AddLL) /* acc = *a + *b */                                                               \
  X(AddAL) /* acc = acc + *b */                                                              \
  X(AddSA) /* acc = pop + acc */                                                             \
  X(SubLL)                                                                                   \
  X(SubAL)                                                                                   \
  X(SubLA) /* acc = *a - acc */                                                              \
  X(SubSA)                                                                                   \
  X(MulLL)                                                                                   \
  X(MulAL)                                                                                   \
  X(MulSA)                                                                                   \
  /* acc = acc op (*a op2 *b): an operator whose right operand joins two leaves */           \
  X(AddAddLL)                                                                                \
  X(AddSubLL)                                                                                \
  X(AddMulLL)                                                                                \
  X(SubAddLL)                                                                                \
  X(SubSubLL) X(SubMulLL) X(MulAddLL) X(MulSubLL) X(MulMulLL)                                \
      X(DivZero)  /* the divisor is a constant below Epsilon: message, acc = 0 */            \
      X(DivLL)    /* test *b; acc = *a / *b */                                               \
      X(DivAL)    /* acc = acc / *b, the divisor already tested */                           \
      X(DivLA)    /* test acc; acc = *a / acc */                                             \
      X(DivTestL) /* test *b; on failure acc = 0 and jump to target */                       \
      X(DivTest)  /* test acc; on failure acc = 0 and jump to target */                      \
      X(DivAS)    /* acc = acc / pop */                                                      \
      X(PowLL) X(PowAL) X(PowLA) X(PowSA)                                                    \
          X(PowAI) /* acc = acc ^ target, a small whole constant exponent */                 \
      X(Sin) X(Cos) X(Tan) X(Sqrt) X(Ln) X(Exp) X(Log) X(Arctan) X(Neg) X(Abs) X(Sqr) X(Int) \
          X(Frac) X(Normal) X(Sgn)

#define QUENDRA_OP_ENUM(name) k##name,
enum TOp : std::uint8_t { QUENDRA_OPS(QUENDRA_OP_ENUM) kOpCount };
#undef QUENDRA_OP_ENUM

struct TTBaum::TInstr {
  const double* a;
  const double* b;
  std::int32_t target;  // jump target, or the exponent of kPowAI
  TOp op;
};

// The same tree as a plain postfix program whose values carry their derivatives with respect to
// x (EvaluateWithDerivative). Unfused and without leaf operands, so each rule is written once.
enum TDualOp : std::uint8_t {
  kDualEnd,
  kDualLoad,     // (value, slope) = (*a, kind): kind is 1 for x, 0 for constants
  kDualPush,     // push the pair
  kDualFault,    // a missing operand
  kDualAdd,      // pair = pop + pair
  kDualSub,      // pair = pop - pair
  kDualMul,      // pair = pop * pair
  kDualPow,      // pair = pop ^ pair
  kDualDivTest,  // test the divisor; on failure pair = 0 and jump to target
  kDualDiv,      // pair = pair / pop
  kDualFunction  // pair = function `kind` of pair
};

struct TTBaum::TDualInstr {
  const double* a;
  std::int32_t target;
  TDualOp op;
  std::uint8_t kind;
};
