// The functions of the formula language, one row each: the single source of truth for their
// names, node kinds, values, checks and derivatives. The compiler takes the names from here (in
// this order, through TTBaum::FuncNames), the program builder and both evaluations take the
// rules from here, and the checks below tie the rows to the numbering of TNodeKind.
//
// Adding a function: engine/README.md. The checks at the end of this file stop the build, naming
// the row, when a row does not fit.
#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "MathEdit.h"
#include "Messages.h"

namespace quendra {

inline constexpr double kLn10 = 2.302585092994046;      // ln(10) rounded to double
inline constexpr double kSqrt2Pi = 2.5066282746310002;  // sqrt(6.283185307179586), rounded

// SIN, COS and TAN take their argument in the object's angle mode.
inline double Angle(double v, const TTBaum& b) {
  return b.AngleMode() == TAngleMode::Deg ? v * b.DegFactor : v;
}
// The chain factor of that conversion.
inline double AngleFactor(const TTBaum& b) {
  return b.AngleMode() == TAngleMode::Deg ? b.DegFactor : 1.0;
}

struct TFunction {
  // As the compiler matches it (upper case, at most 6 characters); names are tried in the order
  // of the rows, so a name must not begin with an earlier one.
  std::string_view name;
  // 7 plus the row's number (1-based): the numbering of TNodeKind.
  TNodeKind kind;
  // The check on the argument v: when it holds, the node writes `message` and takes the value 0,
  // and the evaluation goes on. nullptr: every argument is taken.
  bool (*refuses)(double v, const TTBaum& b) = nullptr;
  const char* message = nullptr;
  // The value at v. A floating-point fault raised here (invalid, division by zero, overflow)
  // ends the evaluation with 0.
  double (*value)(double v, const TTBaum& b);
  // f'(v), given f = value(v). Where f is not smooth, the choice is written beside it.
  double (*slope)(double v, double f, const TTBaum& b);
  // True when a fault shows in the value: a non-finite argument (an infinity or a NaN) gives a
  // non-finite value or the message, and a fault the function raises itself gives a non-finite
  // value. A formula made only of such steps can tell a clean evaluation by its finite value
  // (TProgram::Build). False for EXP(-inf) = 0, ARCTAN(inf) = pi/2 and the like.
  bool faultShows;
};

inline constexpr TFunction kFunctions[] = {
    {.name = "SIN",
     .kind = TNodeKind::Sin,
     .value = [](double v, const TTBaum& b) { return std::sin(Angle(v, b)); },
     .slope = [](double v, double,
                 const TTBaum& b) { return std::cos(Angle(v, b)) * AngleFactor(b); },
     .faultShows = true},
    {.name = "COS",
     .kind = TNodeKind::Cos,
     .value = [](double v, const TTBaum& b) { return std::cos(Angle(v, b)); },
     .slope = [](double v, double,
                 const TTBaum& b) { return -std::sin(Angle(v, b)) * AngleFactor(b); },
     .faultShows = true},
    // |sin/cos| stays below 1/Epsilon, so only an infinite or NaN argument gives no finite value.
    {.name = "TAN",
     .kind = TNodeKind::Tan,
     .refuses = [](double v,
                   const TTBaum& b) { return std::fabs(std::cos(Angle(v, b))) < b.Epsilon; },
     .message = msg::kBadTanArgument,
     .value =
         [](double v, const TTBaum& b) {
           const double a = Angle(v, b);
           return std::sin(a) / std::cos(a);
         },
     .slope =
         [](double v, double, const TTBaum& b) {
           const double c = std::cos(Angle(v, b));
           return AngleFactor(b) / (c * c);
         },
     .faultShows = true},
    {.name = "SQRT",
     .kind = TNodeKind::Sqrt,
     .refuses = [](double v, const TTBaum&) { return v < 0; },
     .message = msg::kNegativeRoot,
     .value = [](double v, const TTBaum&) { return std::sqrt(v); },
     // Infinite at 0, from the right, where the root starts.
     .slope =
         [](double, double f, const TTBaum&) {
           return f > 0 ? 0.5 / f : std::numeric_limits<double>::infinity();
         },
     .faultShows = true},
    // ln(0) passes the check and is a fault (division by zero) of its own.
    {.name = "LN",
     .kind = TNodeKind::Ln,
     .refuses = [](double v, const TTBaum&) { return v < 0; },
     .message = msg::kNegativeLn,
     .value = [](double v, const TTBaum&) { return std::log(v); },
     .slope = [](double v, double, const TTBaum&) { return 1 / v; },
     .faultShows = true},
    // exp(-inf) = 0.
    {.name = "EXP",
     .kind = TNodeKind::Exp,
     .value = [](double v, const TTBaum&) { return std::exp(v); },
     .slope = [](double, double f, const TTBaum&) { return f; },
     .faultShows = false},
    // Unlike LN, LOG refuses 0 with its message.
    {.name = "LOG",
     .kind = TNodeKind::Log,
     .refuses = [](double v, const TTBaum&) { return !(v > 0); },
     .message = msg::kNegativeLog,
     .value = [](double v, const TTBaum&) { return std::log(v) / kLn10; },
     .slope = [](double v, double, const TTBaum&) { return 1 / (v * kLn10); },
     .faultShows = true},
    // In radians whatever the angle mode. arctan(inf) = pi/2.
    {.name = "ARCTAN",
     .kind = TNodeKind::Arctan,
     .value = [](double v, const TTBaum&) { return std::atan(v); },
     .slope = [](double v, double, const TTBaum&) { return 1 / (1 + v * v); },
     .faultShows = false},
    // The same node kind as a leading minus.
    {.name = "CS",
     .kind = TNodeKind::Negate,
     .value = [](double v, const TTBaum&) { return -v; },
     .slope = [](double, double, const TTBaum&) { return -1.0; },
     .faultShows = true},
    // The sign of the argument, and at the corner 0 the slope of its right side, 1. A slope there
    // is one of the two the map has on either side of its corner, never 0: the tent map's orbit
    // that steps on its peak still stretches by the tent's slope, and λ stays ln 2 at slope 2.
    {.name = "ABS",
     .kind = TNodeKind::Abs,
     .value = [](double v, const TTBaum&) { return std::fabs(v); },
     .slope = [](double v, double, const TTBaum&) { return v < 0 ? -1.0 : 1.0; },
     .faultShows = true},
    {.name = "SQR",
     .kind = TNodeKind::Sqr,
     .value = [](double v, const TTBaum&) { return v * v; },
     .slope = [](double v, double, const TTBaum&) { return 2 * v; },
     .faultShows = true},
    // Toward zero: INT(-2.5) = -2. Flat between its jumps; at a jump the slope of either side, 0.
    {.name = "INT",
     .kind = TNodeKind::Int,
     .value = [](double v, const TTBaum&) { return std::trunc(v); },
     .slope = [](double, double, const TTBaum&) { return 0.0; },
     .faultShows = true},
    // Keeps the sign of v: FRAC(-2.5) = -0.5. Slope 1 on both sides of every jump.
    {.name = "FRAC",
     .kind = TNodeKind::Frac,
     .value = [](double v, const TTBaum&) { return v - std::trunc(v); },
     .slope = [](double, double, const TTBaum&) { return 1.0; },
     .faultShows = true},
    // exp(-v*v)/sqrt(2 pi): the exponent is -v*v, not -v*v/2. An overflow of v*v gives 0.
    {.name = "NORMAL",
     .kind = TNodeKind::Normal,
     .value = [](double v, const TTBaum&) { return std::exp(-v * v) / kSqrt2Pi; },
     .slope = [](double v, double f, const TTBaum&) { return -2 * v * f; },
     .faultShows = false},
    // 0 within Epsilon of 0. Flat; at its jumps the slope of either side, 0. Finite for every
    // argument.
    {.name = "SGN",
     .kind = TNodeKind::Sgn,
     .value = [](double v,
                 const TTBaum& b) { return std::fabs(v) < b.Epsilon ? 0.0
                                           : v > 0                  ? 1.0
                                                                    : -1.0; },
     .slope = [](double, double, const TTBaum&) { return 0.0; },
     .faultShows = false},
};

inline constexpr std::size_t kFunctionCount = std::size(kFunctions);

// The row of a function node's kind; -1 for the other kinds.
constexpr int FunctionRow(TNodeKind kind) {
  const int row = static_cast<int>(kind) - kFunctionKindBase - 1;
  return row >= 0 && row < static_cast<int>(kFunctionCount) ? row : -1;
}

// The number of functions, FuncNames' numbers 1 to kFunctionNumbers.
inline constexpr int kFunctionNumbers = static_cast<int>(kFunctionCount);

namespace detail {

// A row's name as a template argument, so that a failed check below names the row: GCC prints
// "[with TRowName Name = TRowName{"TANH"}; ...]" above the message.
struct TRowName {
  char text[8]{};
  constexpr TRowName(std::string_view name) {
    for (std::size_t i = 0; i < name.size() && i + 1 < sizeof text; ++i) text[i] = name[i];
  }
  constexpr std::string_view View() const { return text; }
};

constexpr bool IsUpperCaseName(std::string_view name) {
  if (name.empty() || name.size() > 6) return false;
  for (const char c : name) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

template <TRowName Name, TRowName Earlier>
constexpr bool NameCanBeReached() {
  static_assert(!Name.View().starts_with(Earlier.View()),
                "this function's name begins with the name of an earlier row, and the compiler "
                "takes the first name the text begins with, so it would never reach this row. "
                "Choose a name that does not begin with an earlier one; or, to keep this name, "
                "put the row before the earlier one (and give the rows from there on their new "
                "node kinds in TNodeKind: every kind after it moves up by one)");
  return true;
}

template <TRowName Name, std::size_t Row>
constexpr bool NameAndKindFit() {
  static_assert(IsUpperCaseName(Name.View()),
                "a function's name is 1 to 6 upper-case letters A to Z, as the compiler matches "
                "the upper-cased text");
  static_assert(static_cast<std::size_t>(kFunctions[Row].kind) == kFunctionKindBase + 1 + Row,
                "a function's node kind is 7 plus its row's number (1-based): name the next "
                "kind after the last function's in TNodeKind and give it to the row, which goes "
                "at the end of kFunctions");
  return true;
}

template <std::size_t Row, std::size_t... Earlier>
constexpr bool RowFits(std::index_sequence<Earlier...>) {
  constexpr TRowName kName{kFunctions[Row].name};
  return NameAndKindFit<kName, Row>() &&
         (NameCanBeReached<kName, TRowName{kFunctions[Earlier].name}>() && ...);
}

template <std::size_t... Row>
constexpr bool RowsFit(std::index_sequence<Row...>) {
  return (RowFits<Row>(std::make_index_sequence<Row>{}) && ...);
}

}  // namespace detail

static_assert(detail::RowsFit(std::make_index_sequence<kFunctionCount>{}));
static_assert(kFunctions[FunctionRow(TNodeKind::Negate)].name == "CS",
              "a leading minus is the node of CS");

}  // namespace quendra
