// The compiled form of a formula tree: a flat postfix program for an accumulator machine. Every
// instruction reads the accumulator and leaves its result there; values waiting for a second
// operand sit on a preallocated stack. Leaves (numbers, x, parameters) are read through pointers,
// so an operator with a leaf operand is one instruction.
#pragma once

#include <cstdint>

#include "MathEdit.h"

enum TOp : std::uint8_t {
  kEnd,
  kLoad,   // acc = *a
  kPush,   // push acc
  kFault,  // a missing operand
  kAddLL,  // acc = *a + *b
  kAddAL,  // acc = acc + *b
  kAddSA,  // acc = pop + acc
  kSubLL,
  kSubAL,
  kSubLA,  // acc = *a - acc
  kSubSA,
  kMulLL,
  kMulAL,
  kMulSA,
  kDivZero,   // the divisor is a constant below Epsilon: message, acc = 0
  kDivLL,     // test *b; acc = *a / *b
  kDivAL,     // acc = acc / *b, the divisor already tested
  kDivLA,     // test acc; acc = *a / acc
  kDivTestL,  // test *b; on failure acc = 0 and jump to target
  kDivTest,   // test acc; on failure acc = 0 and jump to target
  kDivAS,     // acc = acc / pop
  kPowLL,
  kPowAL,
  kPowLA,
  kPowSA,
  kPowAI,  // acc = acc ^ target, a small whole constant exponent
  kSin,
  kCos,
  kTan,
  kSqrt,
  kLn,
  kExp,
  kLog,
  kArctan,
  kNeg,
  kAbs,
  kSqr,
  kInt,
  kFrac,
  kNormal,
  kSgn,
};

struct TTBaum::TInstr {
  const double* a;
  const double* b;
  std::int32_t target;  // jump target, or the exponent of kPowAI
  TOp op;
};
