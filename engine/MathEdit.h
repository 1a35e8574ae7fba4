// The formula language: compiling a text in x into a tree of TKnoten owned by a TTBaum, and
// evaluating it. Pure C++: no Qt, no I/O, never throws. Texts are UTF-8; positions count
// characters (code points), as a person sees them in an edit field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TAngleMode : std::uint8_t { Deg, Rad };

// One node of a formula tree. A node owns both children; destroying a node destroys the whole
// subtree without deep recursion, so trees of any depth are safe.
class TKnoten {
 public:
  TKnoten(std::uint8_t kind, double value, TKnoten* left, TKnoten* right)
      : Kind(kind), Value(value), Left(left), Right(right) {}
  ~TKnoten();
  TKnoten(const TKnoten&) = delete;
  TKnoten& operator=(const TKnoten&) = delete;

  std::uint8_t Kind;
  double Value;
  TKnoten* Left;
  TKnoten* Right;
};

// A compiled formula: source text, tree, symbol tables, parameter values, status and error.
class TTBaum {
 public:
  enum TStatus : std::uint8_t { Empty = 0, SyntaxError = 1, EvalError = 2, Ready = 4 };

  explicit TTBaum(std::string_view text = {});
  ~TTBaum();
  TTBaum(const TTBaum&) = delete;
  TTBaum& operator=(const TTBaum&) = delete;

  void Clear();
  // Brackets nest at most 500 deep; deeper texts fail with "Demasiados paréntesis anidados !".
  // A number beyond the double range fails with "Número fuera de rango !".
  void Compile(std::string_view text);
  // Allocates nothing. Clears the floating-point fault flags (invalid, division by zero,
  // overflow) that the evaluation itself raised; flags the caller had set survive a clean one.
  double Evaluate(double x);
  // Evaluate(x) together with f'(x), by forward-mode differentiation: every node carries its
  // value and its derivative with respect to x (numbers, PI and the parameter letters are
  // constants). The value, the status, the message and the floating-point flags afterwards are
  // exactly those Evaluate(x) gives; allocates nothing. `derivative` is 0 whenever the value is
  // 0 for want of one (nothing compiled, an empty tree, a fault), and a node that takes 0 with a
  // message contributes the derivative 0. Flags raised only by the derivative's own arithmetic
  // are no fault: the derivative is then whatever IEEE arithmetic gave (an infinity, a NaN).
  // Rules where the function is not smooth:
  // - a node whose argument has the derivative 0 has the derivative 0 (a constant stays one,
  //   even where the function's slope is infinite, as SQRT(0)),
  // - SQRT at 0: +infinity times the argument's derivative,
  // - ABS: the sign of the argument (0 at 0); SGN and INT: 0 (their flat parts; 0 also at their
  //   jumps); FRAC: 1 (its slope on both sides of a jump),
  // - u^v: n*u^(n-1)*u' for a whole exponent n (within Epsilon) that does not depend on x, so
  //   negative bases work; otherwise v*u^(v-1)*u' + ln(u)*u^v*v', where a term whose factor u'
  //   or v' is 0 is left out, and so is the second one when u^v is 0.
  // - SIN, COS and TAN in degrees carry the factor DegFactor.
  double EvaluateWithDerivative(double x, double& derivative);
  void SetParam(char letter, double value);
  bool IsReady() const { return FStatus == Ready; }

  const std::string& Source() const { return FSource; }
  std::uint8_t Status() const { return FStatus; }
  const std::string& ErrorText() const { return FErrorText; }
  std::int32_t ErrorPos() const { return FErrorPos; }
  const TKnoten* Root() const { return FRoot; }
  TAngleMode AngleMode() const { return FAngleMode; }
  void SetAngleMode(TAngleMode mode) { FAngleMode = mode; }

  double Power(double base, double exponent);
  double ToRadians(double a) const { return a * DegFactor; }

  // The fixed tables of the language, one set per object.
  const double Epsilon = 1e-40;
  const double DegFactor = 0.017453292519943295;
  const std::string Digits = "0123456789";
  const std::string Brackets = "()[]{}";
  const std::array<std::string, 16> FuncNames = {"",    "SIN",  "COS",    "TAN", "SQRT", "LN",
                                                 "EXP", "LOG",  "ARCTAN", "CS",  "ABS",  "SQR",
                                                 "INT", "FRAC", "NORMAL", "SGN"};  // 1-based
  const std::string ParamLetters = "ABCDPQRSTUVWE";
  std::array<double, 14> ParamValues{};  // 1-based; [13] is E

 private:
  // Implementation state (the evaluation program, its stack, ...) is the engine's own.
  struct TInstr;
  struct TDualInstr;
  struct TDual {
    double value, slope;
  };
  template <bool Checked>
  double Run(const char*& message, bool& clean);
  double RunDual(double& slope, const char*& message, bool& clean);
  double EvaluateChecked(double x, bool& faulted);
  void BuildProgram();
  void BuildDualProgram();
  bool InDegrees() const { return FAngleMode == TAngleMode::Deg; }
  const double* LeafSlot(const TKnoten& leaf);

  double FX = 0;                      // the x of the running evaluation
  std::vector<TInstr> FCode;          // the tree flattened into a postfix program
  std::vector<double> FStack;         // values waiting for their second operand
  std::vector<double> FConsts;        // the numbers of the tree, read in place by the program
  std::vector<TDualInstr> FDualCode;  // the tree as a plain postfix program over value pairs
  std::vector<TDual> FDualStack;
  TAngleMode FAngleMode = TAngleMode::Rad;
  TKnoten* FRoot = nullptr;
  std::uint8_t FStatus = Empty;
  std::string FSource;
  std::string FErrorText;
  std::int32_t FErrorPos = 0;
};
