// The compiled form of a formula tree, private to the engine: a flat postfix program for an
// accumulator machine. Every instruction reads the accumulator and leaves its result there;
// values waiting for a second operand sit on a preallocated stack. Leaves (numbers, x,
// parameters) are read through pointers, so with fusion an operator with a leaf operand is one
// instruction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MathEdit.h"

namespace quendra {

// The pieces of the fast path that are chosen when the engine is compiled. Each was measured in
// bench/engine (Orbit_Tricks) against its plain form in the same run; kTricks below keeps those
// that earned their place, with the figures.
struct TTricks {
  bool threaded;  // computed-goto dispatch; plain: a switch
  bool sse;       // flags read from the SSE status register; plain: fetestexcept
  bool replay;    // an unchecked run, replayed step by step only when a fault flag is up;
                  // plain: a flag test after every instruction
};

// The fused instruction families; chosen when a tree is compiled.
enum TFusion : unsigned {
  kFuseNone = 0,
  kFuseLeaves = 1,      // an operator reads its leaf operands itself (x+1: one instruction)
  kFuseJoined = 2,      // ... also the two leaves of its right operand (a*(1-x): one instruction)
  kFuseWholePower = 4,  // u^n for a small whole constant n multiplied out inline
  kFuseAll = 7,
};

// The pieces the engine uses, and the fused families it compiles with.
inline constexpr TTricks kTricks{.threaded = true, .sse = true, .replay = true};
inline constexpr unsigned kFusion = kFuseAll;

// Every instruction of the machine; the threaded dispatch's label table follows this order.
// clang-format off
#define QUENDRA_OPS(X)                                                                    \
  /* the plain program */                                                                \
  X(End) X(Load)  /* acc = *a */                                                          \
  X(Push)         /* push acc */                                                          \
  X(Fault)        /* a missing operand */                                                 \
  X(AddSA) X(SubSA) X(MulSA) X(PowSA) /* acc = pop op acc */                              \
  X(DivTest)      /* test acc; on failure acc = 0 and jump to target */                   \
  X(DivAS)        /* acc = acc / pop */                                                   \
  X(Function)     /* acc = function number target of acc */                               \
  /* kFuseLeaves: LL = *a op *b, AL = acc op *b, LA = *a op acc */                        \
  X(AddLL) X(AddAL) X(SubLL) X(SubAL) X(SubLA) X(MulLL) X(MulAL)                          \
  X(PowLL) X(PowAL) X(PowLA)                                                              \
  X(DivZero)      /* the divisor is a constant below Epsilon: message, acc = 0 */         \
  X(DivLL)        /* test *b; acc = *a / *b */                                            \
  X(DivAL)        /* acc = acc / *b, the divisor already tested */                        \
  X(DivLA)        /* test acc; acc = *a / acc */                                          \
  X(DivTestL)     /* test *b; on failure acc = 0 and jump to target */                    \
  /* kFuseJoined: acc = acc op (*a op2 *b) */                                             \
  X(AddAddLL) X(AddSubLL) X(AddMulLL) X(SubAddLL) X(SubSubLL) X(SubMulLL)                 \
  X(MulAddLL) X(MulSubLL) X(MulMulLL)                                                     \
  /* kFuseWholePower */                                                                   \
  X(PowAI)        /* acc = acc ^ target, a small whole constant exponent */
// clang-format on

#define QUENDRA_OP_ENUM(name) k##name,
enum TOp : std::uint8_t { QUENDRA_OPS(QUENDRA_OP_ENUM) kOpCount };
#undef QUENDRA_OP_ENUM

struct TInstr {
  const double* a;
  const double* b;
  std::int32_t target;  // jump target, exponent of kPowAI, row of kFunction; 1 on a kLoad of x
  TOp op;
};

// A value and its derivative with respect to x.
struct TDual {
  double value, slope;
};

class TProgram {
 public:
  // The program reads the owner's parameter values, Epsilon, DegFactor and angle mode.
  explicit TProgram(const TTBaum& owner) : owner_(owner) {}
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Compiles the tree into the program, with the fused families `fusion`. Without recursion, so
  // trees of any depth work.
  void Build(const TKnoten* root, unsigned fusion);
  void Clear();

  // Evaluation of the program with the fast-path pieces `T` (defined in Run.h): sets status to
  // Ready or EvalError and errorText to the last message; `faulted` tells a fault from a message.
  // Inlined into TTBaum::Evaluate: a call less is some 0.5 ns of the 6 ns of the default formula.
  template <TTricks T>
  [[gnu::always_inline]] inline double Evaluate(double x, std::uint8_t& status,
                                                std::string& errorText, bool& faulted);
  // The same value, status and message, and the derivative (Derivative.cpp).
  double EvaluateWithDerivative(double x, double& derivative, std::uint8_t& status,
                                std::string& errorText);

 private:
  const double* LeafSlot(const TKnoten& leaf);
  std::size_t BuildInto(const TKnoten* root, unsigned fusion);
  template <bool Threaded, bool Checked>
  double Run(const char*& message, bool& clean);
  template <TTricks T>
  [[gnu::noinline]] double Conclude(double result, unsigned flags, const char* message, bool clean,
                                    std::uint8_t& status, std::string& errorText, bool& faulted);
  double RunDual(double& slope, const char*& message, bool& clean);

  const TTBaum& owner_;
  double x_ = 0;                  // the x of the running evaluation
  std::vector<TInstr> code_;      // the evaluation program
  std::vector<double> stack_;     // values waiting for their second operand
  std::vector<TDual> dualStack_;  // the stack of EvaluateWithDerivative
  std::vector<double> consts_;    // the numbers of the tree, read in place by the programs
};

}  // namespace quendra
