// The formula language: compiling a text in x into a tree of TKnoten owned by a TTBaum, and
// evaluating it. Pure C++: no Qt, no I/O, never throws. Texts are UTF-8; positions count
// characters (code points), as a person sees them in an edit field.
//
// The functions of the language (name, node kind, value, check and message, derivative) are the
// rows of one table, kFunctions in Functions.h; engine/README.md says how to add one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TAngleMode : std::uint8_t { Deg, Rad };

// The kind of a node. The numbers are part of the language's definition: the kind of a function
// node is kFunctionKindBase plus the function's number in FuncNames (1 to the number of
// functions), so the functions follow in the order in which the compiler tries their names.
// Functions.h checks at compile time that its rows carry exactly these kinds, one row each.
enum class TNodeKind : std::uint8_t {
  Constant = 0,  // Value is the number
  Variable = 1,  // Value 0 is x, 1 to 13 a parameter letter
  Add = 2,       // Left + Right, Left computed first (so for all binary nodes but Divide)
  Subtract = 3,
  Multiply = 4,
  Divide = 5,  // Right, the divisor, is computed first
  Power = 6,   // Left ^ Right
  // 7 is no node: it is kFunctionKindBase. The functions take their argument in Right.
  Sin = 8,
  Cos = 9,
  Tan = 10,
  Sqrt = 11,
  Ln = 12,
  Exp = 13,
  Log = 14,
  Arctan = 15,
  Negate = 16,  // a leading minus, and the function CS
  Abs = 17,
  Sqr = 18,
  Int = 19,
  Frac = 20,
  Normal = 21,
  Sgn = 22,
};
inline constexpr int kFunctionKindBase = 7;
static_assert(static_cast<int>(TNodeKind::Power) + 1 == kFunctionKindBase,
              "the operators end where the function kinds begin");

// One node of a formula tree. A node owns both children; destroying a node destroys the whole
// subtree without deep recursion, so trees of any depth are safe.
class TKnoten {
 public:
  TKnoten(TNodeKind kind, double value, TKnoten* left, TKnoten* right)
      : Kind(kind), Value(value), Left(left), Right(right) {}
  ~TKnoten();
  TKnoten(const TKnoten&) = delete;
  TKnoten& operator=(const TKnoten&) = delete;

  TNodeKind Kind;
  double Value;
  TKnoten* Left;
  TKnoten* Right;
};

namespace quendra {
class TProgram;
}

// The parameter letters a user may set, in the order of their values; E, after them, is Euler's
// number and cannot be set.
inline constexpr std::string_view kParamLetters = "ABCDPQRSTUVW";
inline constexpr char kEulerLetter = 'E';
// "A B C D P Q R S T U V W", for telling users which letters they may set.
inline std::string SpacedParamLetters() {
  std::string text;
  for (const char letter : kParamLetters) {
    if (!text.empty()) text += ' ';
    text += letter;
  }
  return text;
}

// Where a constant leaf of a tree was written: the bytes [Begin, Begin + Length) of the formula's
// Source(), a number as typed (comma or point, blanks inside it kept) or PI. For arithmetic that
// wants a number as written (0,3 is 3/10) rather than the double nearest it.
struct TConstantSpelling {
  const TKnoten* Leaf;
  std::uint32_t Begin;
  std::uint32_t Length;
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
  // - ABS: the sign of the argument, and at 0 the slope of its right side, 1 (never 0: a corner
  //   has the slope of one of its sides); SGN and INT: 0 (their flat parts, on either side of a
  //   jump); FRAC: 1 (its slope on both sides of a jump),
  // - u^v: n*u^(n-1)*u' for a whole exponent n (within Epsilon) that does not depend on x, so
  //   negative bases work; otherwise v*u^(v-1)*u' + ln(u)*u^v*v', where a term whose factor u'
  //   or v' is 0 is left out, and so is the second one when u^v is 0,
  // - SIN, COS and TAN in degrees carry the factor DegFactor.
  double EvaluateWithDerivative(double x, double& derivative);
  // Stores the value of a parameter letter (either case); other characters are ignored.
  void SetParam(char letter, double value);
  bool IsReady() const { return FStatus == Ready; }

  const std::string& Source() const { return FSource; }
  std::uint8_t Status() const { return FStatus; }
  const std::string& ErrorText() const { return FErrorText; }
  std::int32_t ErrorPos() const { return FErrorPos; }
  const TKnoten* Root() const { return FRoot; }
  // Every constant leaf of the tree, in the order of the text, while the compile stands and
  // succeeded; empty otherwise.
  const std::vector<TConstantSpelling>& ConstantSpellings() const { return FConstantSpellings; }
  TAngleMode AngleMode() const { return FAngleMode; }
  // Takes effect at the next evaluation, without recompiling.
  void SetAngleMode(TAngleMode mode) { FAngleMode = mode; }
  // The value of each parameter letter, 1-based: [1] is A, ..., [13] is E.
  const std::array<double, 14>& ParamValues() const { return FParamValues; }

  double Power(double base, double exponent) const;
  double ToRadians(double a) const { return a * DegFactor; }

  // The fixed tables of the language, one set per object.
  const double Epsilon = 1e-40;
  const double DegFactor = 0.017453292519943295;
  const std::string Digits = "0123456789";
  const std::string Brackets = "()[]{}";
  // 1-based ([0] is empty), in the order the compiler tries them: the names of the rows of the
  // table of functions, so FuncNames.size() - 1 is the number of functions.
  const std::vector<std::string> FuncNames;
  const std::string ParamLetters = std::string(kParamLetters) + kEulerLetter;

 private:
  std::array<double, 14> FParamValues{};
  TAngleMode FAngleMode = TAngleMode::Rad;
  TKnoten* FRoot = nullptr;
  std::uint8_t FStatus = Empty;
  std::string FSource;
  std::string FErrorText;
  std::int32_t FErrorPos = 0;
  std::vector<TConstantSpelling> FConstantSpellings;
  // The tree compiled for evaluation (instructions, stack, constants); the engine's own.
  std::unique_ptr<quendra::TProgram> FProgram;
};
