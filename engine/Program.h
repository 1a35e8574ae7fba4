// The compiled form of a formula tree, private to the engine: a flat postfix program for an
// accumulator machine. Every instruction reads the accumulator and leaves its result there;
// values waiting for a second operand sit on a preallocated stack. Leaves (numbers, parameters)
// are read through pointers and x from a register, so with fusion an operator with a leaf
// operand is one instruction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MathEdit.h"

namespace quendra {

// The pieces of the fast path that are chosen when the engine is compiled. Each was measured in
// bench/engine (Orbit_Tricks/<variant>) against its plain form in the same run; every piece
// below earned its place by more than 10% on at least one of the three benchmark formulas.
// Figures: ns per evaluation along an orbit, median CPU time of 7 repetitions, pinned to one core
// of a two-core AMD EPYC (load about 15 from other builds), for
// 3,83*x*(1-x) | SIN(X)*COS(X)+SQRT(ABS(X))*EXP(-X*X) | ((X+1)*(X-2)/(X+3))^2+LN(X+5)-2^X/7;
// with every piece: 5.53 | 62.9 | 61.2. This file is the home of these figures; the engine's
// figures beside native code and muparser are in bench/README.md.
struct TTricks {
  // Computed-goto dispatch; plain: a switch, 5.50 | 83.2 | 74.9.
  bool threaded;
  // Flags read from the SSE status register; plain: fetestexcept, 7.52 | 65.1 | 68.9.
  bool sse;
  // An unchecked run, replayed step by step only when a fault flag is up; plain: a flag test
  // after every instruction, 233 | 457 | 434.
  bool replay;
  // For a formula whose faults all show in its value (TProgram::FaultsShowInValue), a finite
  // value with no message is taken as clean without reading the fault flags, whose read waits
  // for all of the evaluation's arithmetic; plain: the flags are read after every run,
  // 8.96 | 61.0 | 60.7 (the other two formulas have EXP, LN or a general power).
  bool finite;
  // A program of one or two arithmetic instructions runs as one function made for it
  // (Shapes.h), without dispatch; plain: the run, 7.59 | 59.7 | 60.7.
  bool shapes;
};

// The fused instruction families, chosen when a tree is compiled (same figures as above).
enum TFusion : unsigned {
  kFuseNone = 0,
  // An operator reads its leaf operands itself (x+1: one instruction); without fusion at all,
  // 17.9 | 64.3 | 83.5.
  kFuseLeaves = 1,
  // ... also the two leaves of its right operand (a*(1-x): one instruction); without,
  // 11.4 | 62.6 | 62.3 (the default formula then takes three instructions, too many for a
  // shape).
  kFuseJoined = 2,
  // u^n for a small whole constant n multiplied out inline; without, 5.48 | 62.1 | 68.7.
  kFuseWholePower = 4,
  kFuseAll = 7,
};

// The pieces the engine uses, and the fused families it compiles with.
inline constexpr TTricks kTricks{
    .threaded = true, .sse = true, .replay = true, .finite = true, .shapes = true};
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

// What a run of the program gives: its value, and the last message a node wrote (nullptr: none)
// or kFaultNote when a fault ended it. Two words, so that a run returns it in registers.
struct TOutcome {
  double value;
  const char* note;
};
inline constexpr char kFaultNoteText[] = "";
inline constexpr const char* kFaultNote = kFaultNoteText;

// A whole program as one function (Shapes.h): the code, x, and the slot of x among the leaves.
using TShape = TOutcome (*)(const TInstr* code, double x, const double* xSlot);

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
  // Whether every fault of an evaluation reaches its value as an infinity or a NaN: true when
  // every step keeps a non-finite operand non-finite and faults only with a non-finite result
  // (+ - *, division by a leaf, whole constant powers from 1 up, and the functions whose row
  // says so). Then a finite value tells that no fault flag was raised.
  bool FaultsShowInValue() const { return faultsShowInValue_; }

  // Evaluation of the program with the fast-path pieces `T` (defined in Run.h): sets status to
  // Ready or EvalError and errorText to the last message; `faulted` tells a fault from a message.
  template <TTricks T>
  double Evaluate(double x, std::uint8_t& status, std::string& errorText, bool& faulted);
  // The same value, status and message, and the derivative (Derivative.cpp).
  double EvaluateWithDerivative(double x, double& derivative, std::uint8_t& status,
                                std::string& errorText);

 private:
  const double* LeafSlot(const TKnoten& leaf);
  std::size_t BuildInto(const TKnoten* root, unsigned fusion);
  template <bool Threaded, bool Checked>
  TOutcome Run(double x);
  template <TTricks T>
  [[gnu::noinline]] double Conclude(double x, TOutcome run, unsigned flags, std::uint8_t& status,
                                    std::string& errorText, bool& faulted);
  double RunDual(double& slope, const char*& message, bool& clean);

  const TTBaum& owner_;
  // The slot of x among the leaves: Run takes x in a register and reads it here only for the
  // derivative, whose run sets it.
  double x_ = 0;
  std::vector<TInstr> code_;      // the evaluation program
  std::vector<double> stack_;     // values waiting for their second operand
  std::vector<TDual> dualStack_;  // the stack of EvaluateWithDerivative
  std::vector<double> consts_;    // the numbers of the tree, read in place by the programs
  bool faultsShowInValue_ = false;
  TShape shape_ = nullptr;  // the program as one function, if it has one (see TTricks::shapes)
  const char* faultMessage_ = nullptr;  // see Run
};

}  // namespace quendra
