// Orbits and periods of the logistic map against published values, and how faults end an orbit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Logistic.h"
#include "MathEdit.h"
#include "Orbit.h"

TEST(OrbitTest, IteratesTheFormulaWithItsParameters) {
  TTBaum f;
  f.Compile("3,83*x*(1-x)");
  const TOrbit o = Orbit(f, 0.4, 3);
  ASSERT_EQ(o.x.size(), 4u);
  EXPECT_EQ(o.faultStep, -1);
  double x = 0.4;
  for (int n = 0; n <= 3; ++n) {
    EXPECT_EQ(o.x[n], x) << n;  // the engine's arithmetic is the plain double one
    x = 3.83 * x * (1 - x);
  }
  // A parameter letter is 0 until it is set.
  TTBaum unset("R*X*(1-X)");
  EXPECT_EQ(Orbit(unset, 0.4, 1).x[1], 0.0);
  EXPECT_EQ(Orbit(*Logistic(3.83), 0.4, 1).x[1], 3.83 * 0.4 * 0.6);
}

TEST(OrbitTest, ReportsTheFirstStepWhoseEvaluationFailsAndGoesOn) {
  struct Case {
    const char* formula;
    double x0;
    int faultStep;
    const char* message;
  } cases[] = {
      {"1/(X-1)", 2.0, 2, "División por cero !"},  // 2 -> 1 -> 1/0
      {"LN(X)", 1.0, 2, ""},                       // 1 -> 0 -> LN(0): a bare fault
      {"EXP(X)", 10.0, 2, ""},                     // e^10 -> e^22026: overflow
      {"SQRT(X-2)", 0.0, 1, "Raíz de un número negativo !"},
  };
  for (const Case& c : cases) {
    TTBaum f(c.formula);
    const TOrbit o = Orbit(f, c.x0, 10);
    EXPECT_EQ(o.faultStep, c.faultStep) << c.formula;
    EXPECT_EQ(o.message, c.message) << c.formula;
    ASSERT_EQ(o.x.size(), 11u) << c.formula;
    EXPECT_EQ(o.x[static_cast<std::size_t>(c.faultStep)], 0.0) << c.formula;
  }
}

TEST(PeriodTest, FindsTheCyclesOfTheLogisticMap) {
  // Period doubling at 3, at 1 + sqrt(6) = 3.449490 and at 3.544090; the window of period 3 opens
  // at 1 + sqrt(8) = 3.828427.
  const struct {
    double r;
    int period;
  } cases[] = {{2.8, 1}, {3.2, 2}, {3.44, 2}, {3.46, 4}, {3.5, 4}, {3.56, 8}, {3.83, 3}, {4.0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FindPeriod(*Logistic(c.r), 0.4).period, c.period) << "R = " << c.r;
  }
}

TEST(PeriodTest, TheCycleAtThreePointEightThreeIsThePublishedOne) {
  const auto f = Logistic(3.83);
  ASSERT_EQ(FindPeriod(*f, 0.4).period, 3);
  const TOrbit o = Orbit(*f, 0.4, 1003);
  std::vector<double> cycle(o.x.end() - 3, o.x.end());
  std::sort(cycle.begin(), cycle.end());
  EXPECT_NEAR(cycle[0], 0.156149, 1e-6);
  EXPECT_NEAR(cycle[1], 0.504666, 1e-6);
  EXPECT_NEAR(cycle[2], 0.957417, 1e-6);
}

TEST(PeriodTest, NoPeriodWhereTheOrbitFaultsEscapesOrDoesNotRepeat) {
  EXPECT_EQ(FindPeriod(*Logistic(4.5), 0.4).kind, TPeriodKind::Escape);  // runs to -infinity
  TTBaum faulting("1/X");  // 0 -> division by zero at once
  EXPECT_EQ(FindPeriod(faulting, 0.0).kind, TPeriodKind::Fault);
  TTBaum tent("1-ABS(2*X-1)*0,999");  // chaotic: nothing repeats
  EXPECT_EQ(FindPeriod(tent, 0.3).kind, TPeriodKind::None);
  TTBaum flip("1-X");  // period 2 from the start, and period 1 only at 0.5
  EXPECT_EQ(FindPeriod(flip, 0.2).period, 2);
  EXPECT_EQ(FindPeriod(flip, 0.5).period, 1);
}
