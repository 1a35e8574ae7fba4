// EvaluateWithDerivative: f'(x) against the calculus, against central differences, and its value,
// status, message and flags against Evaluate's.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MathEdit.h"

namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr double kLn10 = 2.302585092994046;
const double kSqrt2Pi = std::sqrt(6.283185307179586);
constexpr double kInf = std::numeric_limits<double>::infinity();

struct SlopeCase {
  std::string text;
  double x;
  double slope;
  TAngleMode mode = TAngleMode::Rad;
};

void PrintTo(const SlopeCase& c, std::ostream* os) {
  *os << "«" << c.text << "» at " << c.x;
}

class AnalyticSlope : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(AnalyticSlope, MatchesTheCalculus) {
  const SlopeCase& c = GetParam();
  TTBaum baum(c.text);
  ASSERT_EQ(baum.Status(), TTBaum::Ready) << baum.ErrorText();
  baum.SetAngleMode(c.mode);
  double slope = -12345;
  baum.EvaluateWithDerivative(c.x, slope);
  EXPECT_EQ(baum.Status(), TTBaum::Ready) << baum.ErrorText();
  if (std::isinf(c.slope) || c.slope == 0) {
    EXPECT_EQ(slope, c.slope);
  } else {
    EXPECT_NEAR(slope / c.slope, 1.0, 4e-15) << slope << " vs " << c.slope;
  }
}

double Sec2(double a) {
  return 1 / (std::cos(a) * std::cos(a));
}

INSTANTIATE_TEST_SUITE_P(
    Functions, AnalyticSlope,
    ::testing::Values(
        // The default map and the arithmetic.
        SlopeCase{"3,83*x*(1-x)", 0.3, 3.83 * (1 - 2 * 0.3)}, SlopeCase{"X+X+X", 5, 3},
        SlopeCase{"7-X", 2, -1}, SlopeCase{"X*X*X", 2, 12}, SlopeCase{"1/X", 4, -1.0 / 16},
        SlopeCase{"(X+1)/(X-1)", 3, -2.0 / 4}, SlopeCase{"X/2", 9, 0.5}, SlopeCase{"A*X+E", 3, 0},
        SlopeCase{"PI*X", 1, 3.141592653589793},
        // Powers: whole exponents work for negative bases; the others through ln.
        SlopeCase{"X^2", -3, -6}, SlopeCase{"X^3", -2, 12}, SlopeCase{"X^-2", -2, 0.25},
        SlopeCase{"X^0", 5, 0}, SlopeCase{"X^1", -5, 1}, SlopeCase{"(X-1)^70", 2, 70},
        SlopeCase{"X^0,5", 4, 0.25}, SlopeCase{"2^X", 3, 8 * std::log(2.0)},
        SlopeCase{"X^X", 2, 4 * (std::log(2.0) + 1)}, SlopeCase{"-X^2", 3, -6},
        SlopeCase{"0^X", 2, 0}, SlopeCase{"SQR(X)", -1.5, -3},
        // The functions.
        SlopeCase{"SIN(X)", 1, std::cos(1.0)}, SlopeCase{"COS(X)", 1, -std::sin(1.0)},
        SlopeCase{"TAN(X)", 1, Sec2(1.0)}, SlopeCase{"SQRT(X)", 4, 0.25},
        SlopeCase{"LN(X)", 4, 0.25}, SlopeCase{"EXP(2*X)", 1, 2 * std::exp(2.0)},
        SlopeCase{"LOG(X)", 4, 1 / (4 * kLn10)}, SlopeCase{"ARCTAN(X)", 2, 0.2},
        SlopeCase{"CS(X)", 2, -1}, SlopeCase{"-X", 2, -1},
        SlopeCase{"NORMAL(X)", 0.5, -2 * 0.5 * std::exp(-0.25) / kSqrt2Pi},
        // Degrees carry the factor of the conversion; ARCTAN answers in radians anyway.
        SlopeCase{"SIN(X)", 30, std::cos(30 * kDeg) * kDeg, TAngleMode::Deg},
        SlopeCase{"COS(X)", 30, -std::sin(30 * kDeg) * kDeg, TAngleMode::Deg},
        SlopeCase{"TAN(X)", 30, Sec2(30 * kDeg) * kDeg, TAngleMode::Deg},
        SlopeCase{"ARCTAN(X)", 1, 0.5, TAngleMode::Deg},
        // The chosen slopes where the function is not smooth.
        SlopeCase{"ABS(X)", -2, -1}, SlopeCase{"ABS(X)", 2, 1}, SlopeCase{"ABS(X)", 0, 1},
        // A corner takes the slope of one of its sides, never 0: here the tent's left side.
        SlopeCase{"2*(0,5-ABS(X-0,5))", 0.5, -2}, SlopeCase{"INT(X)", 2.5, 0},
        SlopeCase{"INT(X)", 2, 0}, SlopeCase{"FRAC(X)", -2.5, 1}, SlopeCase{"FRAC(X)", 3, 1},
        SlopeCase{"SGN(X)", 0, 0}, SlopeCase{"SGN(X)", -2, 0}, SlopeCase{"SQRT(X)", 0, kInf},
        SlopeCase{"SQRT(X-X)", 3, 0}, SlopeCase{"SQRT(0)*X", 3, 0}));

// Central differences over a broader table, at points where the formula is smooth.
TEST(Derivative, AgreesWithCentralDifferences) {
  const std::vector<std::string> formulas = {
      "3,83*x*(1-x)",
      "SIN(X)*COS(X)+SQRT(ABS(X))*EXP(-X*X)",
      "((X+1)*(X-2)/(X+3))^2+LN(X+5)-2^X/7",
      "X^X+(X+1)^(X-1)+X^(X+1)+(X+1)^X+X^0,5+X^-3",
      "TAN(X)+ARCTAN(X)+LOG(X)+LN(X)+SQRT(X)+NORMAL(X)+SQR(X)+CS(X)",
      "EXP(SIN(X*X))/(1+X^4)",
      "LN(1+SQR(SIN(3*X)))*ARCTAN(X/2)",
      "-X^2^3+-X+E*PI",
      "1/(X*X+1)-X/(X+10)",
      "NORMAL(X-1)*FRAC(X)+INT(X)",
  };
  const std::vector<double> xs = {0.3, 0.7, 1.3, 2.2, 3.7};
  for (const std::string& text : formulas) {
    TTBaum baum(text);
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << text;
    for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
      baum.SetAngleMode(mode);
      for (const double x : xs) {
        SCOPED_TRACE(text + " at x = " + std::to_string(x));
        const double h = 1e-5;
        const double difference = (baum.Evaluate(x + h) - baum.Evaluate(x - h)) / (2 * h);
        double slope = 0;
        baum.EvaluateWithDerivative(x, slope);
        ASSERT_EQ(baum.Status(), TTBaum::Ready);
        EXPECT_NEAR(slope, difference, 1e-6 * (1 + std::fabs(difference)));
      }
    }
  }
}

// Every function of the language, one by one, so that a new one is checked without a new line.
TEST(Derivative, EveryFunctionAgreesWithCentralDifferences) {
  TTBaum names;
  for (std::size_t number = 1; number < names.FuncNames.size(); ++number) {
    TTBaum baum(names.FuncNames[number] + "(X*X-X/4)");
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << names.FuncNames[number];
    for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
      baum.SetAngleMode(mode);
      for (const double x : {0.6, 0.9, 1.3, 1.7}) {  // arguments 0.21 to 2.465, off every jump
        SCOPED_TRACE(names.FuncNames[number] + " at x = " + std::to_string(x));
        const double h = 1e-6;
        const double difference = (baum.Evaluate(x + h) - baum.Evaluate(x - h)) / (2 * h);
        double slope = 0;
        baum.EvaluateWithDerivative(x, slope);
        ASSERT_EQ(baum.Status(), TTBaum::Ready);
        EXPECT_NEAR(slope, difference, 1e-6 * (1 + std::fabs(difference)));
      }
    }
  }
}

// Value, status, message and flags are exactly Evaluate's, whatever happens in the evaluation.
TEST(Derivative, ValueStatusMessageAndFlagsAreEvaluates) {
  const std::vector<std::string> formulas = {
      "3,83*x*(1-x)",
      "1+1/X",
      "SQRT(-1)+LN(-1)",
      "LN(X)",
      "LOG(X)+SQRT(X)*1/(X-1)",
      "SQRT(-1)+LN(X)",
      "X+-",
      "SQRT(-1)*2+-",
      "EXP(X*1000)",
      "X^(1/3)+TAN(PI/2)",
      "1/(X-X)+2^1E19",
      "(1+SQRT(-1))/0",
      "ARCTAN(X*1E200)",  // the slope's arithmetic overflows, the value does not
      "SQRT(X)",          // an infinite slope at 0
      "X^X",              // no real slope for a negative base
      "",
      "   ",
      "SIN X",
  };
  const std::vector<double> xs = {-8, -2, -1, 0, 0.5, 1, 2, 3, 1e3, 1e-300};
  for (const std::string& text : formulas) {
    TTBaum plain(text);
    TTBaum paired(text);
    for (const bool callerFlag : {false, true}) {
      for (const double x : xs) {
        SCOPED_TRACE(text + " at x = " + std::to_string(x) + (callerFlag ? " with a flag" : ""));
        std::feclearexcept(FE_ALL_EXCEPT);
        if (callerFlag) std::feraiseexcept(FE_OVERFLOW);
        const double expected = plain.Evaluate(x);
        const int expectedFlags = std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT & ~FE_UNDERFLOW);

        std::feclearexcept(FE_ALL_EXCEPT);
        if (callerFlag) std::feraiseexcept(FE_OVERFLOW);
        double slope = -1;
        const double value = paired.EvaluateWithDerivative(x, slope);
        const int flags = std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT & ~FE_UNDERFLOW);

        if (std::isnan(expected)) {
          EXPECT_TRUE(std::isnan(value));
        } else {
          EXPECT_EQ(value, expected);
          EXPECT_EQ(std::signbit(value), std::signbit(expected));
        }
        EXPECT_EQ(paired.Status(), plain.Status());
        EXPECT_EQ(paired.ErrorText(), plain.ErrorText());
        EXPECT_EQ(paired.ErrorPos(), plain.ErrorPos());
        EXPECT_EQ(flags, expectedFlags);
        // Without a value there is no slope either.
        if (paired.Status() != TTBaum::Ready && paired.ErrorText().empty()) {
          EXPECT_EQ(slope, 0);
        }
      }
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Derivative, FailedNodesAndFaultsGiveZero) {
  struct Case {
    const char* text;
    double x;
    double value;
    double slope;
    const char* message;
  };
  const Case cases[] = {
      {"X+1/(X-1)", 1, 1, 1, "División por cero !"},  // the failed node counts as 0
      {"X*SQRT(X-5)", 2, 0, 0, "Raíz de un número negativo !"},
      {"X+LN(X-2)", 2, 0, 0, ""},  // a fault: nothing
      {"", 2, 0, 0, ""},
      {"X+-", 2, 0, 0, ""},
  };
  for (const Case& c : cases) {
    TTBaum baum(c.text);
    double slope = -1;
    EXPECT_EQ(baum.EvaluateWithDerivative(c.x, slope), c.value) << c.text;
    EXPECT_EQ(slope, c.slope) << c.text;
    EXPECT_EQ(baum.ErrorText(), c.message) << c.text;
  }
}

TEST(Derivative, DeepTreesNeedNoDeepStack) {
  std::string chain = "X";
  for (int i = 0; i < 100000; ++i) chain += "*X/X+X";
  TTBaum baum(chain);
  double slope = 0;
  EXPECT_EQ(baum.EvaluateWithDerivative(2, slope), 200002);
  EXPECT_EQ(slope, 100001);
}

TEST(Derivative, SlopesWithoutARealValue) {
  // x^x at x = -2 is 0.25 by multiplication, but ln(-2) has no real value.
  TTBaum power("X^X");
  double slope = 0;
  EXPECT_EQ(power.EvaluateWithDerivative(-2, slope), 0.25);
  EXPECT_TRUE(std::isnan(slope));
  EXPECT_EQ(power.Status(), TTBaum::Ready);
  // A slope beyond the double range is infinite, not a fault.
  TTBaum steep("1E300*SQRT(X)");
  const double value = steep.Evaluate(1e-300);
  EXPECT_EQ(steep.EvaluateWithDerivative(1e-300, slope), value);
  EXPECT_EQ(slope, kInf);
  EXPECT_EQ(steep.Status(), TTBaum::Ready);
}

}  // namespace
