// Lyapunov exponents of the logistic map against their published closed forms, and the exponents
// that are no number.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "Logistic.h"
#include "Lyapunov.h"
#include "MathEdit.h"
#include "Orbit.h"

TEST(LyapunovTest, MatchesThePublishedValuesOfTheLogisticMap) {
  // On the fixed point 1 - 1/R (1 < R < 3) f' is 2 - R; on the 2-cycle (3 < R < 1 + sqrt(6)) the
  // product of f' over the cycle is 4 + 2R - R^2; at R = 4 the map is conjugate to the tent map,
  // whose exponent is ln 2.
  const struct {
    double r;
    double lambda;
    int steps;
    double tolerance;
  } cases[] = {
      {1.5, std::log(0.5), 100000, 1e-9},
      {2.5, std::log(0.5), 100000, 1e-9},
      {2.9, std::log(0.9), 100000, 1e-9},
      {3.2, 0.5 * std::log(std::fabs(4 + 2 * 3.2 - 3.2 * 3.2)), 100000, 1e-9},
      {3.4, 0.5 * std::log(std::fabs(4 + 2 * 3.4 - 3.4 * 3.4)), 100000, 1e-9},
      {3.44, 0.5 * std::log(std::fabs(4 + 2 * 3.44 - 3.44 * 3.44)), 100000, 1e-6},
      {4.0, std::numbers::ln2, 1000000, 1e-3},
  };
  for (const auto& c : cases) {
    const TLyapunov l = Lyapunov(*Logistic(c.r), 0.3, 1000, c.steps);
    ASSERT_EQ(l.kind, TLyapunovKind::Number) << "R = " << c.r << ": " << l.reason;
    EXPECT_NEAR(l.value, c.lambda, c.tolerance) << "R = " << c.r;
    EXPECT_EQ(l.step, -1);
  }
}

TEST(LyapunovTest, ASuperstableCycleIsMinusInfinity) {
  // At R = 2 the orbit from 0.25 lands on 0.5 exactly (its distance from 0.5 squares at every
  // step, and 2^-65 rounds away), where f' = R(1 - 2x) is 0. The one from 0.3 settles on the
  // double next to 0.5 and keeps f' = 2^-53 instead: a number.
  const TLyapunov l = Lyapunov(*Logistic(2.0), 0.25, 1000, 1000);
  EXPECT_EQ(l.kind, TLyapunovKind::MinusInfinity);
  EXPECT_EQ(l.value, -INFINITY);
  EXPECT_EQ(l.step, 1000);
  const TLyapunov rounded = Lyapunov(*Logistic(2.0), 0.3, 1000, 1000);
  ASSERT_EQ(rounded.kind, TLyapunovKind::Number);
  EXPECT_NEAR(rounded.value, -53 * std::numbers::ln2, 1e-12);
  // The superstable 2-cycle at 1 + sqrt(5) reaches 0.5 only up to rounding: a large negative
  // number, not -infinity.
  const TLyapunov near = Lyapunov(*Logistic(1 + std::sqrt(5.0)), 0.3, 1000, 1000);
  ASSERT_EQ(near.kind, TLyapunovKind::Number);
  EXPECT_LT(near.value, -5);
}

TEST(LyapunovTest, TheTentMapsExponentIsTheLogarithmOfItsSlope) {
  // Published: the tent map of slope U (1 < U <= 2) has λ = ln U. Its corner at 0,5 has no slope
  // of its own; the one of a side is taken, so an orbit that steps on the peak (0,25 -> 0,5 -> 1 ->
  // 0, then the fixed point 0, of slope U) still has λ = ln U, not -infinity.
  const struct {
    double u, x0;
    int steps;
    double tolerance;
  } cases[] = {{2, 0.25, 1000, 1e-12}, {2, 0.3, 1000, 1e-12}, {1.5, 0.3, 1000000, 1e-9}};
  for (const auto& c : cases) {
    TTBaum tent("U*(0,5-ABS(X-0,5))");
    tent.SetParam('U', c.u);
    const TLyapunov l = Lyapunov(tent, c.x0, 0, c.steps);
    ASSERT_EQ(l.kind, TLyapunovKind::Number) << "U = " << c.u << ": " << l.reason;
    EXPECT_NEAR(l.value, std::log(c.u), c.tolerance) << "U = " << c.u << ", x0 = " << c.x0;
  }
  // The same along a run followed step by step, as the separation window does.
  TTBaum tent("2*(0,5-ABS(X-0,5))");
  TLyapunovSum sum;
  double x = 0.25;
  for (int n = 0; n < 200; ++n) x = sum.Step(tent, x, n);
  ASSERT_EQ(sum.Mean().kind, TLyapunovKind::Number);
  EXPECT_NEAR(sum.Mean().value, std::numbers::ln2, 1e-12);
}

TEST(LyapunovTest, FaultsAndEscapesGiveNoNumber) {
  const struct {
    const char* formula;
    double x0;
    int skip;
    TLyapunovKind kind;
    int step;
    const char* reason;
  } cases[] = {
      // 2 -> 1 -> 1/0 in the transient.
      {"1/(X-1)", 2.0, 10, TLyapunovKind::Fault, 2, "División por cero !"},
      // The same after the transient: the step is still the failing evaluation's n.
      {"1/(X-1)", 2.0, 0, TLyapunovKind::Fault, 2, "División por cero !"},
      // 0.5 -> -0.5 at once; SQRT(-0.5) at step 2, with its message.
      {"SQRT(X)-1", 0.25, 0, TLyapunovKind::Fault, 2, "Raíz de un número negativo !"},
      // LN(0) is a fault without a message of its own.
      {"LN(X)", 1.0, 0, TLyapunovKind::Fault, 2,
       "fallo de coma flotante (operación non válida, división por cero ou desbordamento)"},
      // SQRT at 0: f' is +infinity.
      {"SQRT(X)", 0.0, 0, TLyapunovKind::Fault, 0, "f'(x) non é un número finito"},
      // x -> x * 1e7 passes 1e300 at 1e301, before anything overflows.
      {"X*1E7", 1.0, 0, TLyapunovKind::Escape, 43, "a órbita escapou ao infinito"},
  };
  for (const auto& c : cases) {
    TTBaum f(c.formula);
    const TLyapunov l = Lyapunov(f, c.x0, c.skip, 100);
    EXPECT_EQ(l.kind, c.kind) << c.formula << " from " << c.x0;
    EXPECT_TRUE(std::isnan(l.value)) << c.formula;
    EXPECT_EQ(l.step, c.step) << c.formula << " from " << c.x0;
    EXPECT_EQ(l.reason, c.reason) << c.formula << " from " << c.x0;
  }
  // The logistic map beyond 4 leaves [0, 1] and runs to -infinity: an escape, though it overflows
  // from beyond 1e154 without ever passing 1e300.
  EXPECT_EQ(Lyapunov(*Logistic(4.5), 0.4, 1000, 1000).kind, TLyapunovKind::Escape);
}
