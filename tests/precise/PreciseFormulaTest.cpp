// The MPFR evaluation follows the engine's rules: every function and operator gives the engine's
// value at ordinary arguments, the same messages and the same faults; only the arithmetic is finer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PreciseFormula.h"

namespace {

struct EngineCase {
  const char* formula;
  double x;
  TAngleMode mode = TAngleMode::Rad;
};

void PrintTo(const EngineCase& c, std::ostream* os) {
  *os << "«" << c.formula << "» at " << c.x << (c.mode == TAngleMode::Deg ? " (deg)" : "");
}

class AgainstTheEngine : public ::testing::TestWithParam<EngineCase> {};

TEST_P(AgainstTheEngine, SameValueStatusAndMessage) {
  const EngineCase& c = GetParam();
  TTBaum engine;
  engine.SetAngleMode(c.mode);
  engine.Compile(c.formula);
  ASSERT_EQ(engine.Status(), TTBaum::Ready);
  TPreciseFormula precise(engine, {}, 256);
  const double expected = engine.Evaluate(c.x);
  TPreciseOutcome outcome{};
  const double value = precise.Evaluate(c.x, outcome);
  EXPECT_NEAR(value, expected, 4e-15 * std::fmax(1.0, std::fabs(expected)));
  EXPECT_EQ(outcome.status, engine.Status());
  EXPECT_EQ(std::string(outcome.message ? outcome.message : ""), engine.ErrorText());
  EXPECT_EQ(outcome.faulted, engine.Status() == TTBaum::EvalError && engine.ErrorText().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Functions, AgainstTheEngine,
    ::testing::Values(
        // Every function at an ordinary argument, and the angle mode of SIN, COS and TAN.
        EngineCase{"SIN(X)", 0.7}, EngineCase{"COS(X)", 0.7}, EngineCase{"TAN(X)", 0.7},
        EngineCase{"SIN(X)", 30, TAngleMode::Deg}, EngineCase{"COS(X)", 60, TAngleMode::Deg},
        EngineCase{"TAN(X)", 45, TAngleMode::Deg}, EngineCase{"SQRT(X)", 2}, EngineCase{"LN(X)", 3},
        EngineCase{"EXP(X)", 1.5}, EngineCase{"LOG(X)", 200}, EngineCase{"ARCTAN(X)", 0.5},
        EngineCase{"ARCTAN(X)", 1, TAngleMode::Deg}, EngineCase{"CS(X)", 3},
        EngineCase{"ABS(X)", -2.5}, EngineCase{"SQR(X)", 1.7}, EngineCase{"INT(X)", -2.5},
        EngineCase{"FRAC(X)", -2.5}, EngineCase{"NORMAL(X)", 1}, EngineCase{"SGN(X)", -3},
        EngineCase{"SGN(X)", 1e-41}, EngineCase{"SGN(X-1)", 2}));

INSTANTIATE_TEST_SUITE_P(Operators, AgainstTheEngine,
                         ::testing::Values(EngineCase{"3,83*X*(1-X)", 0.5},
                                           EngineCase{"X+2,5-X/4", 1.3}, EngineCase{"[X+1]*{2}", 2},
                                           EngineCase{"-X^2", 0.5}, EngineCase{"X^2^3", 0.5},
                                           EngineCase{"X^3", -2}, EngineCase{"X^-2", -2},
                                           EngineCase{"2^X", 0.5}, EngineCase{"X^(1/3)", 8},
                                           EngineCase{"0^0", 1}, EngineCase{"PI*E+A", 0},
                                           EngineCase{"1,5E-1*X", 4}, EngineCase{"1/1E-39", 0}));

INSTANTIATE_TEST_SUITE_P(
    MessagesAndFaults, AgainstTheEngine,
    ::testing::Values(
        // A refused argument writes the engine's message, takes 0 and the evaluation goes on.
        EngineCase{"1+1/X", 0}, EngineCase{"1/1E-41", 0}, EngineCase{"SQRT(X)", -1},
        EngineCase{"LN(X)", -1}, EngineCase{"LOG(X)", 0}, EngineCase{"SQRT(-1)+LN(-1)", 0},
        EngineCase{"TAN(X)", 1.5707963267948966},  // cos about 6.1e-17: no message
        // The divisor first: its message, and the dividend's fault never happens.
        EngineCase{"LN(0)/X", 0},
        // Faults end the evaluation with 0 and no message of their own.
        EngineCase{"LN(X)", 0}, EngineCase{"EXP(X)", 1000}, EngineCase{"X^(1/3)", -8},
        EngineCase{"0^(-1)", 0}, EngineCase{"10^X", 400}, EngineCase{"X*1E300", 1e10},
        EngineCase{"X+-", 1}, EngineCase{"X^X", 1e30}));

// mpfr_t that clears itself.
struct Big {
  explicit Big(mpfr_prec_t bits = 256) { mpfr_init2(v, bits); }
  ~Big() { mpfr_clear(v); }
  mpfr_t v;
};

// |f(x) - exact| for a decimal `exact`, at 256 bits.
double Error(TPreciseFormula& f, const char* x, const char* exact) {
  Big in, out, want;
  mpfr_set_str(in.v, x, 10, MPFR_RNDN);
  mpfr_set_str(want.v, exact, 10, MPFR_RNDN);
  EXPECT_EQ(f.Evaluate(in.v, out.v).status, TTBaum::Ready);
  mpfr_sub(out.v, out.v, want.v, MPFR_RNDN);
  return std::fabs(mpfr_get_d(out.v, MPFR_RNDN));
}

TEST(PreciseFormula, NumbersAreReadAsWritten) {
  constexpr double kTiny = 1e-70;  // 256 bits carry some 77 digits
  TTBaum f("X*0,1 + 2 E-1");
  TPreciseFormula precise(f, {}, 256);
  EXPECT_LT(Error(precise, "3", "0.5"), kTiny);  // in doubles: 0.5000000000000001
  EXPECT_TRUE(precise.Exact());

  // PI, E and the degree are the true constants.
  TTBaum constants("PI - E");
  TPreciseFormula exactConstants(constants, {}, 256);
  EXPECT_LT(Error(exactConstants, "0", "0.42331082513074800310235591192684038643992230567514"),
            1e-49);
  TTBaum degrees;
  degrees.SetAngleMode(TAngleMode::Deg);
  degrees.Compile("SIN(X)");
  TPreciseFormula sine(degrees, {}, 256);
  EXPECT_LT(Error(sine, "30", "0.5"), kTiny);

  // A typed parameter is read from its text; a slider's value is its double.
  TTBaum r("R*X");
  r.SetParam('R', 0.1);
  const std::vector<TTypedParam> typed{{'r', "0,1"}};
  TPreciseFormula typedR(r, typed, 256);
  EXPECT_LT(Error(typedR, "3", "0.3"), kTiny);
  TPreciseFormula sliderR(r, {}, 256);
  EXPECT_GT(Error(sliderR, "3", "0.3"), 1e-17);  // 3 times the double nearest 0.1
  sliderR.SetParam('R', {0.1, "0.1"});
  EXPECT_LT(Error(sliderR, "3", "0.3"), kTiny);
  // A text that does not spell the letter's double is not used.
  sliderR.SetParam('R', {0.1, "0,2"});
  EXPECT_GT(Error(sliderR, "3", "0.3"), 1e-17);
  EXPECT_FALSE(sliderR.Exact());
}

TEST(PreciseFormula, WholeExponentsMultiplyAndSmallDifferencesDoNotSlip) {
  // The engine's (0,1+0,2)*10 is 3.0000000000000004, no whole exponent, so a negative base
  // faults; the true one is 3.
  TTBaum f("X^((0,1+0,2)*10)");
  TPreciseFormula precise(f, {}, 256);
  TPreciseOutcome outcome{};
  EXPECT_EQ(precise.Evaluate(-3.0, outcome), -27.0);
  EXPECT_EQ(outcome.status, TTBaum::Ready);
  EXPECT_EQ(f.Evaluate(-3.0), 0.0);
  EXPECT_EQ(f.Status(), TTBaum::EvalError);
}

TEST(PreciseFormula, AFormulaThatDoesNotCompileGivesItsStatus) {
  for (const char* text : {"", "2X"}) {
    TTBaum f(text);
    TPreciseFormula precise(f, {}, 256);
    TPreciseOutcome outcome{};
    EXPECT_EQ(precise.Evaluate(1.0, outcome), 0.0);
    EXPECT_EQ(outcome.status, f.Status());
  }
}

TEST(ReadDecimal, TakesCommaOrPointAndRefusesOtherTexts) {
  Big v(64);
  for (const char* text : {"0,3", "0.3", "-0,3", "+3E-1", "3 0e-2", ",3"}) {
    EXPECT_TRUE(ReadDecimal(text, v.v)) << text;
    EXPECT_EQ(std::fabs(mpfr_get_d(v.v, MPFR_RNDN)), 0.3) << text;
  }
  for (const char* text : {"", ".", "0,3,", "1e", "inf", "nan", "0x1p3", "1,2,3", "3.x"}) {
    EXPECT_FALSE(ReadDecimal(text, v.v)) << text;
  }
}

}  // namespace
