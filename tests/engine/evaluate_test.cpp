// Evaluating: values, statuses, messages, evaluation order and faults.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "reference_eval.h"

namespace {

// These texts are compared exactly, down to the blank before the exclamation mark, which the LN
// message lacks.
const char* const kDiv = "División por cero !";
const char* const kRoot = "Raíz de un número negativo !";
const char* const kLn = "Argumento de LN negativo!";
const char* const kLog = "Argumento de LOG negativo !";

// status and message are those after the evaluation, as the compile itself has to succeed for
// every row. Formulas without X ignore x. mode stands last and has a default, so that only the
// rows in degrees need to name it.
struct EvalCase {
  std::string text;
  double x;
  double value;
  int status;
  std::string message;
  TAngleMode mode = TAngleMode::Rad;
};

void PrintTo(const EvalCase& c, std::ostream* os) {
  *os << "«" << c.text << "» at " << c.x;
}

class EvaluateOutcome : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateOutcome, ValueStatusAndMessage) {
  const EvalCase& c = GetParam();
  TTBaum baum(c.text);
  // A row whose text did not compile would also evaluate to 0 with an error status, so the test
  // stops here instead of comparing the wrong kind of failure.
  ASSERT_EQ(baum.Status(), TTBaum::Ready) << baum.ErrorText();
  baum.SetAngleMode(c.mode);
  const double v = baum.Evaluate(c.x);
  // Compared bit for bit rather than with a tolerance, apart from the sign of zero. Expected
  // values that are not exact are therefore written with the same operations the evaluation uses,
  // such as sin/cos for TAN and a quotient of logarithms for LOG.
  EXPECT_EQ(v, c.value);
  EXPECT_EQ(baum.Status(), c.status);
  EXPECT_EQ(baum.ErrorText(), c.message);
}

// v divided by 10 n times, as the compiler reads a literal's negative exponent.
double TenthsOf(double v, int n) {
  // Every division rounds, so 39 of them may end a few last bits away from the constant 1e-39.
  // Repeating the same steps keeps the exact comparison for "1/1E-39" valid.
  for (int i = 0; i < n; ++i) v /= 10;
  return v;
}

const double kE = 2.718281828459045;
const double kPi = 3.141592653589793;

// A divisor below Epsilon, 1e-40, counts as zero: 1E-39 still divides, 1E-41 gives the message. In
// "LN(-1)/(SQRT(-1)+1)" the divisor runs first, writes the root message and yields 0+1; then LN
// overwrites the message and the value is 0/1. In "(1+SQRT(-1))/0" the dividend never runs, so the
// division message stays. "SQRT(-1)/LN(0)" faults in its divisor before the root is reached and
// has no message. "SQRT(-1)^LN(-1)" becomes 0^0, which is 1.
INSTANTIATE_TEST_SUITE_P(
    Values, EvaluateOutcome,
    ::testing::Values(
        EvalCase{"3,83*X*(1-X)", 0.5, 0.9575, TTBaum::Ready, ""},
        EvalCase{"E", 0, kE, TTBaum::Ready, ""}, EvalCase{"PI", 0, kPi, TTBaum::Ready, ""},
        EvalCase{"A+B+C+D+P+Q+R+S+T+U+V+W", 0, 0, TTBaum::Ready, ""},
        EvalCase{"[X+1]*{2}", 2, 6, TTBaum::Ready, ""},
        EvalCase{"X^2^3", 0.5, 0.015625, TTBaum::Ready, ""},
        EvalCase{"-X^2", 0.5, -0.25, TTBaum::Ready, ""},
        EvalCase{"-2^-2", 0, -0.25, TTBaum::Ready, ""},
        EvalCase{"2^-2", 0, 0.25, TTBaum::Ready, ""}, EvalCase{"X^3", -2, -8, TTBaum::Ready, ""},
        EvalCase{"X^-2", -2, 0.25, TTBaum::Ready, ""}, EvalCase{"0^0", 0, 1, TTBaum::Ready, ""},
        EvalCase{"(-2)^2", 0, 4, TTBaum::Ready, ""}, EvalCase{"CS(2)^2", 0, 4, TTBaum::Ready, ""},
        EvalCase{"SQR(3)", 0, 9, TTBaum::Ready, ""}, EvalCase{"SQRT(9)", 0, 3, TTBaum::Ready, ""},
        EvalCase{"SGN(X-1)", 2, 1, TTBaum::Ready, ""},
        EvalCase{"SGN(1E-41)", 0, 0, TTBaum::Ready, ""},
        EvalCase{"SGN(-3)", 0, -1, TTBaum::Ready, ""}, EvalCase{"CS(3)", 0, -3, TTBaum::Ready, ""},
        EvalCase{"INT(-2.5)", 0, -2, TTBaum::Ready, ""},
        EvalCase{"FRAC(-2.5)", 0, -0.5, TTBaum::Ready, ""},
        EvalCase{"ABS(X)", -1.5, 1.5, TTBaum::Ready, ""},
        EvalCase{"NORMAL(0)", 0, 1 / std::sqrt(6.283185307179586), TTBaum::Ready, ""},
        EvalCase{"NORMAL(1)", 0, std::exp(-1.0) / std::sqrt(6.283185307179586), TTBaum::Ready, ""},
        EvalCase{"LOG(1000)", 0, std::log(1000.0) / std::log(10.0), TTBaum::Ready, ""},
        EvalCase{"LN(E)", 0, std::log(kE), TTBaum::Ready, ""},
        EvalCase{"EXP(1)", 0, std::exp(1.0), TTBaum::Ready, ""},
        EvalCase{"TAN(PI/2)", 0, std::sin(kPi / 2) / std::cos(kPi / 2), TTBaum::Ready, ""},
        EvalCase{"1/1E-39", 0, 1 / TenthsOf(1, 39), TTBaum::Ready, ""},
        // Angles: SIN, COS and TAN follow the mode; ARCTAN always answers in radians.
        EvalCase{"SIN(90)", 0, 1, TTBaum::Ready, "", TAngleMode::Deg},
        EvalCase{"COS(X)", 60, std::cos(60 * 0.017453292519943295), TTBaum::Ready, "",
                 TAngleMode::Deg},
        EvalCase{"TAN(45)", 0,
                 std::sin(45 * 0.017453292519943295) / std::cos(45 * 0.017453292519943295),
                 TTBaum::Ready, "", TAngleMode::Deg},
        EvalCase{"ARCTAN(1)", 0, 0.7853981633974483, TTBaum::Ready, "", TAngleMode::Deg},
        EvalCase{"SIN(90)", 0, std::sin(90.0), TTBaum::Ready, ""},
        // Messages: the node takes 0 and evaluation goes on; the last message stays.
        EvalCase{"1+1/0", 0, 1, TTBaum::EvalError, kDiv},
        EvalCase{"1/1E-41", 0, 0, TTBaum::EvalError, kDiv},
        EvalCase{"1/X", 0, 0, TTBaum::EvalError, kDiv},
        EvalCase{"(X+1)/(X-X)", 3, 0, TTBaum::EvalError, kDiv},
        EvalCase{"X/(X-X)", 3, 0, TTBaum::EvalError, kDiv},
        EvalCase{"(X+1)/A", 3, 0, TTBaum::EvalError, kDiv},
        EvalCase{"SQRT(-1)+LN(-1)", 0, 0, TTBaum::EvalError, kLn},
        EvalCase{"LN(-1)+SQRT(-1)", 0, 0, TTBaum::EvalError, kRoot},
        EvalCase{"LOG(0)", 0, 0, TTBaum::EvalError, kLog},
        EvalCase{"LOG(-1)", 0, 0, TTBaum::EvalError, kLog},
        EvalCase{"2+SQRT(X)", -4, 2, TTBaum::EvalError, kRoot},
        // The divisor comes first, and a failed divisor skips the dividend.
        EvalCase{"LN(-1)/(SQRT(-1)+1)", 0, 0, TTBaum::EvalError, kLn},
        EvalCase{"(1+SQRT(-1))/0", 0, 0, TTBaum::EvalError, kDiv},
        EvalCase{"LN(0)/X", 0, 0, TTBaum::EvalError, kDiv},
        EvalCase{"SQRT(-1)^LN(-1)", 0, 1, TTBaum::EvalError, kLn},
        // Faults abandon the evaluation with 0; only messages written before them stay.
        EvalCase{"LN(0)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"EXP(1000)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"0^(-1)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"X^(1/3)", -8, 0, TTBaum::EvalError, ""},
        EvalCase{"0^0,5", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"10^400", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"10^-400", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"0,1^-400", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"1E308+1E308", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"1E200*1E200", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"1E300/1E-30", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"SQR(1E200)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"NORMAL(1E200)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"2^1E19", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"2^(-1E19)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"X+-", 1, 0, TTBaum::EvalError, ""},
        EvalCase{"SQRT(-1)+LN(0)", 0, 0, TTBaum::EvalError, kRoot},
        EvalCase{"LN(0)+SQRT(-1)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"SQRT(-1)/LN(0)", 0, 0, TTBaum::EvalError, ""},
        EvalCase{"SQRT(-1)*2+-", 0, 0, TTBaum::EvalError, kRoot},
        EvalCase{"1/0*X+-", 0, 0, TTBaum::EvalError, kDiv},
        EvalCase{"LN(-1)+EXP(X)*SQRT(-1)", 1000, 0, TTBaum::EvalError, kLn}));

// Steps after which a fault's infinity or NaN no longer shows in the value: the evaluation must
// still end at the fault. Beside them, formulas whose faults do show, where a finite value is
// taken as clean without reading the flags: each still fails at its fault, and stays clean with
// an infinite or NaN x, which raises no flag.
TEST(Evaluate, FaultsAreFoundWhetherTheValueShowsThemOrNot) {
  // HUGE_VAL is positive infinity with IEEE doubles, which the rows with an infinite x rely on.
  const double inf = HUGE_VAL;
  struct Case {
    const char* text;
    double x;
    double value;
    int status;
  };
  // In "EXP(-EXP(X))" at 1000 the inner EXP overflows to infinity and the outer one turns that
  // into a plain 0, so only the overflow flag tells of the fault. ARCTAN likewise turns infinity
  // into a finite angle, and a power of 0 turns it into 1. In "3,83*X*(1-X)" at 1e200 the product
  // itself overflows and the value shows it. With x already infinite the same formula gives minus
  // infinity and raises nothing, so it stays Ready.
  const Case cases[] = {
      // A fault that a finite value hides.
      {"EXP(-EXP(X))", 1000, 0, TTBaum::EvalError},
      {"ARCTAN(X*1E308)", 10, 0, TTBaum::EvalError},
      {"NORMAL(X)", 1e200, 0, TTBaum::EvalError},
      {"SGN(X*1E308)", 10, 0, TTBaum::EvalError},
      {"1/(X*1E308)", 10, 0, TTBaum::EvalError},
      {"(X*1E308)^0", 10, 0, TTBaum::EvalError},
      {"(X*1E308)^-1", 10, 0, TTBaum::EvalError},
      {"X^1E19*0", 2, 0, TTBaum::EvalError},
      // A fault that shows.
      {"3,83*X*(1-X)", 1e200, 0, TTBaum::EvalError},
      {"SQR(X)/2-X", 1e200, 0, TTBaum::EvalError},
      {"X^3+LN(X-1)", 1, 0, TTBaum::EvalError},
      {"FRAC(X*1E308)", 10, 0, TTBaum::EvalError},
      // Infinite x is no fault; the arithmetic of infinities raises none either.
      {"3,83*X*(1-X)", inf, -inf, TTBaum::Ready},
      {"X^2-1", -inf, inf, TTBaum::Ready},
      {"1/X", inf, 0, TTBaum::Ready},
      {"EXP(-X)", inf, 0, TTBaum::Ready},
  };
  for (const Case& c : cases) {
    TTBaum baum(c.text);
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << c.text;
    // Cleared after compiling and right before the evaluation, so that flags found afterwards can
    // only come from Evaluate.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(baum.Evaluate(c.x), c.value) << c.text << " at " << c.x;
    EXPECT_EQ(baum.Status(), c.status) << c.text << " at " << c.x;
    // Only the three flags that count as faults are checked; inexact and underflow may be left
    // behind by ordinary rounding.
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.text;
  }
  // NaN goes through without a fault where no comparison meets it.
  TTBaum map("3,83*X*(1-X)");
  // NaN is unequal to everything, itself included, so the result needs isnan instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(map.Evaluate(std::nan(""))));
  EXPECT_EQ(map.Status(), TTBaum::Ready);
}

TEST(Evaluate, NothingCompiledGivesZeroAndChangesNothing) {
  TTBaum empty;
  EXPECT_EQ(empty.Evaluate(3), 0);
  EXPECT_EQ(empty.Status(), TTBaum::Empty);
  EXPECT_EQ(empty.ErrorText(), "");

  TTBaum failed("SIN X");
  // A failed text must not be evaluated, even though a partial tree may exist, and the call must
  // leave the compile error readable: status, message and the position of the X that stood where
  // the bracket was expected.
  EXPECT_EQ(failed.Evaluate(3), 0);
  EXPECT_EQ(failed.Status(), TTBaum::SyntaxError);
  EXPECT_EQ(failed.ErrorText(), "'(' falta !");
  EXPECT_EQ(failed.ErrorPos(), 5);
}

// These texts compile to a tree with nothing in it, which is a valid 0. A missing operand inside a
// larger formula is different: "X+-" ends with EvalError.
TEST(Evaluate, EmptyTreeGivesZeroAndReady) {
  for (const char* text : {"   ", "-", "+"}) {
    TTBaum baum(text);
    EXPECT_EQ(baum.Evaluate(7), 0) << text;
    EXPECT_EQ(baum.Status(), TTBaum::Ready) << text;
    EXPECT_TRUE(baum.IsReady()) << text;
  }
}

// The failing evaluation comes first in both halves, so the following clean one has an error to
// remove. The first half covers a message, the second a fault without one.
TEST(Evaluate, AnErrorDoesNotStick) {
  TTBaum baum("1/X");
  EXPECT_EQ(baum.Evaluate(0), 0);
  EXPECT_EQ(baum.Status(), TTBaum::EvalError);
  EXPECT_EQ(baum.Evaluate(2), 0.5);
  EXPECT_EQ(baum.Status(), TTBaum::Ready);
  EXPECT_EQ(baum.ErrorText(), "");

  baum.Compile("LN(X)");
  EXPECT_EQ(baum.Evaluate(0), 0);
  EXPECT_EQ(baum.Status(), TTBaum::EvalError);
  // LN(1) is truly 0, the same number a fault returns, so only the status tells the two apart.
  EXPECT_EQ(baum.Evaluate(1), 0);
  EXPECT_EQ(baum.Status(), TTBaum::Ready);
}

TEST(Evaluate, AngleModeTakesEffectWithoutRecompiling) {
  TTBaum baum("SIN(X)");
  EXPECT_EQ(baum.AngleMode(), TAngleMode::Rad);
  EXPECT_EQ(baum.Evaluate(90), std::sin(90.0));
  baum.SetAngleMode(TAngleMode::Deg);
  // 90 is now taken as degrees and gives exactly 1, with the tree compiled before the mode
  // changed.
  EXPECT_EQ(baum.Evaluate(90), 1);
  EXPECT_EQ(baum.ToRadians(180), 180 * 0.017453292519943295);
}

// The values are set after compiling and still count: 3*2+0.5 is 6.5. Letters are accepted in
// either case, both in the formula and in SetParam.
TEST(Evaluate, ParametersAreReadAtEvaluation) {
  TTBaum baum("A*X+b");
  baum.SetParam('a', 3);
  baum.SetParam('B', 0.5);
  // Neither '?' nor 'x' is a parameter letter, so both calls must change nothing; X keeps coming
  // from the argument of Evaluate.
  baum.SetParam('?', 9);
  baum.SetParam('x', 9);
  EXPECT_EQ(baum.Evaluate(2), 6.5);
  EXPECT_EQ(baum.ParamValues()[1], 3);
  // Slot 13, the letter E, keeps its value after the calls above, including the two with unknown
  // letters.
  EXPECT_EQ(baum.ParamValues()[13], std::exp(1.0));
}

TEST(Evaluate, FaultFlagsOfTheCallerSurviveAndNoneLeak) {
  // Both operands would fault, with different flags, and neither flag may be visible to the caller
  // afterwards.
  TTBaum faulty("LN(0)+EXP(1000)");
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(faulty.Evaluate(0), 0);
  EXPECT_EQ(faulty.Status(), TTBaum::EvalError);
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);

  // A flag the caller set before is neither taken for a fault nor lost by a clean evaluation.
  TTBaum clean("X*2");
  // One flag at a time, so that a mix-up between them shows. Each round ends by clearing them all,
  // otherwise the next flag would be tested together with the previous one.
  for (const int flag : {FE_DIVBYZERO, FE_INVALID, FE_OVERFLOW}) {
    std::feraiseexcept(flag);
    EXPECT_EQ(clean.Evaluate(2), 4);
    EXPECT_EQ(clean.Status(), TTBaum::Ready);
    EXPECT_EQ(clean.ErrorText(), "");
    // The evaluation may clear flags for its own use but has to put the caller's back.
    EXPECT_NE(std::fetestexcept(flag), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  // With the caller's flag set every evaluation is replayed step by step; messages stay right.
  TTBaum message("1+1/X");
  std::feraiseexcept(FE_OVERFLOW);
  // The failed quotient counts as 0, so 1+0 is 1, with a message but no fault. The caller's
  // overflow flag must not turn this into an abandoned evaluation, which would give 0.
  EXPECT_EQ(message.Evaluate(0), 1);
  EXPECT_EQ(message.ErrorText(), "División por cero !");
  EXPECT_EQ(message.Evaluate(2), 1.5);
  EXPECT_EQ(message.Status(), TTBaum::Ready);
  EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
  // The flags belong to the thread and not to the object, so a flag left set here would reach the
  // tests that run later.
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The compiled evaluation against a plain reading of the rules, over formulas that mix every
// operator shape (leaf and computed operands on each side), messages and faults.
TEST(Evaluate, AgreesWithTheRulesReadNodeByNode) {
  // Several formulas change their outcome with x. The product of ten X times 1E300 is harmless at
  // 1 but reaches 1e330 at 1000 and faults, and "X^(1/3)" faults for negative x. The long ones
  // join many operators, so an early message or fault meets the operations behind it.
  const std::vector<std::string> formulas = {
      "3,83*x*(1-x)",
      "SIN(X)*COS(X)+SQRT(ABS(X))*EXP(-X*X)",
      "((X+1)*(X-2)/(X+3))^2+LN(X+5)-2^X/7",
      "X-1-X*2-(X-3)-2/(X-1)",
      "(X+1)/(X-1)+1/(X-2)+(X*X)/2+X/X+A/X+X/A+2/3",
      "X^X+2^X+X^2+(X+1)^(X-1)+X^(X+1)+(X+1)^X+X^0,5+X^-3+(X-1)^70+X^65",
      "TAN(X)+ARCTAN(X)+LOG(X)+LN(X)+SQRT(X)+NORMAL(X)+SGN(X)+INT(X)+FRAC(X)+SQR(X)+CS(X)",
      "1/(X-1)+SQRT(X-5)+LN(X-3)",
      "EXP(X*100)+SQRT(-X)",
      "-X^2^3+-X+E*PI",
      "LOG(X-2)*LN(X-1)/(X-4)",
      "(SQRT(X-4)+1)/(X-3)-LN(X)",
      "X^(1/3)+SQRT(X)",
      "X*X*X*X*X*X*X*X*X*X*1E300",
      "1/(X-X)+2^1E19",
  };
  // Whole values such as 1, 2, 3 and 4 hit the zeros of divisors and of logarithm arguments, and
  // negative ones reach the roots. 1e-300 is not zero but lies below Epsilon, so X/X there reports
  // a division by zero instead of giving 1.
  const std::vector<double> xs = {-8, -2, -1, -0.5, 0, 0.5, 1, 2, 3, 4, 5, 7.25, 1e3, 1e-300};
  for (const std::string& text : formulas) {
    TTBaum baum(text);
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << text;
    for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
      baum.SetAngleMode(mode);
      for (const double x : xs) {
        // The reference is created anew for each point, after the angle mode has been set, and
        // takes the same compiled object. Expected and actual results thus share one compile, so a
        // mistake in parsing is for the tree shape tests to find, not for this one.
        const ReferenceResult expected = ReferenceEvaluator(baum).Evaluate(x);
        const double v = baum.Evaluate(x);
        // Names the formula and the point in failures from the checks below; it lasts until the
        // end of this round of the loop.
        SCOPED_TRACE(text + " at x = " + std::to_string(x));
        if (std::isnan(expected.value)) {
          EXPECT_TRUE(std::isnan(v));
        } else {
          // Exact equality, as both sides are meant to round in the same places; a step done in
          // another order could already fail here.
          EXPECT_EQ(v, expected.value);
        }
        // Status and message are read after baum.Evaluate, since before that call they still
        // describe the previous point.
        EXPECT_EQ(baum.Status(), expected.status);
        EXPECT_EQ(baum.ErrorText(), expected.message);
      }
    }
  }
}

}  // namespace
