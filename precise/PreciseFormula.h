// A compiled formula evaluated in GNU MPFR at a chosen precision, with the engine's rules: the
// same checks and messages (a node that refuses its argument writes the engine's message, takes 0
// and the evaluation goes on), the same faults (a result beyond the double range, the logarithm of
// 0, a power the engine cannot raise, a missing operand end it with 0), the divisor before the
// dividend. Only the arithmetic differs: the numbers of the formula are read as written, PI, E
// and the degree's factor are the true constants, and every operation rounds to the precision.
#pragma once

#include <mpfr.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "WrittenNumber.h"

namespace quendra {
struct TFunction;
}

// A parameter letter whose value was typed, with its text.
struct TTypedParam {
  char letter;
  std::string text;
};

struct TPreciseOutcome {
  std::uint8_t status;  // TTBaum's status after the evaluation: Ready or EvalError (or the
                        // formula's Empty or SyntaxError, when it cannot be evaluated)
  const char* message;  // the engine's message, as its ErrorText would read; nullptr for none
  bool faulted;         // a fault ended the evaluation (the value is then 0)
};

class TPreciseFormula {
 public:
  // Takes `f`'s tree, the spelling of its numbers, its angle mode and parameter values as they
  // are now; `typed` names the letters whose value is read from text (when the text spells the
  // letter's double, see ReadWritten). `bits` is the precision, at least 53.
  TPreciseFormula(const TTBaum& f, std::span<const TTypedParam> typed, mpfr_prec_t bits);
  ~TPreciseFormula();
  TPreciseFormula(const TPreciseFormula&) = delete;
  TPreciseFormula& operator=(const TPreciseFormula&) = delete;

  // A parameter's value from now on (a slider's move, a value typed during a run).
  void SetParam(char letter, const TWrittenNumber& value);

  // f(x) into `result` (of this precision).
  TPreciseOutcome Evaluate(mpfr_srcptr x, mpfr_ptr result);
  // f(x) at a double x, rounded to the nearest double.
  double Evaluate(double x, TPreciseOutcome& outcome);

  mpfr_prec_t Bits() const { return FBits; }
  // Whether every number typed (the formula's, and the parameters' given as text) was read as
  // written; false when some text did not spell its double and the double was used.
  bool Exact() const { return FExact; }

 private:
  struct TInstr;
  void Build(const TTBaum& f);
  bool Power(mpfr_ptr r, mpfr_srcptr base, mpfr_srcptr exponent);
  bool Function(const quendra::TFunction& row, mpfr_ptr dst, mpfr_srcptr a,
                TPreciseOutcome& outcome);
  bool InDoubleRange(mpfr_srcptr v) const;

  mpfr_prec_t FBits;
  std::uint8_t FStatus;  // the formula's status when it was taken
  bool FExact = true;
  TAngleMode FAngleMode;
  // Slots: 0 is x, 1 to 13 the parameter letters, then the numbers of the tree, then the values
  // waiting for their operator.
  std::vector<__mpfr_struct> FSlots;
  std::vector<TInstr> FCode;
  std::uint32_t FResult = 0;  // the slot of the root's value
  std::string FParamLetters;
  // Constants of the rules, at the working precision.
  mpfr_t FEpsilon, FDegFactor, FSqrt2Pi, FDoubleMax, FScratch, FScratch2;
};
