// How orbits part: the fitted rate against published exponents, and what a run of three orbits
// says of each (cycle, phase, chaos, escape, resets) and of the pairs that part and meet again.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Logistic.h"
#include "MathEdit.h"
#include "Orbit.h"
#include "ResetRandom.h"
#include "RunSeparation.h"
#include "RunStep.h"
#include "Separation.h"

namespace {

std::vector<double> Distances(TTBaum& f, double x0, double y0, int steps) {
  const TOrbit a = Orbit(f, x0, steps);
  const TOrbit b = Orbit(f, y0, steps);
  std::vector<double> d;
  for (int n = 0; n <= steps; ++n) d.push_back(std::fabs(a.x[n] - b.x[n]));
  return d;
}

// The window's run without a window: the reset rule, then f, on the three orbits in turn.
class RunFixture {
 public:
  RunFixture(const char* formula, std::array<double, kOrbits> x0) : FX(x0) {
    FF.Compile(formula);
    FCopy.Compile(formula);
    FRun.Start(x0, &FCopy);
  }
  void Steps(int count) {
    for (int k = 0; k < count; ++k) {
      TOrbitMask reset{};
      IterateStep(
          FX, FRandom, [this](double x) { return FF.Evaluate(x); }, reset);
      FRun.Step(FX, reset);
    }
  }
  const TRunSeparation& Run() const { return FRun; }

 private:
  TTBaum FF, FCopy;  // the run's formula, and the copy the separation evaluates
  TResetRandom FRandom;
  std::array<double, kOrbits> FX;
  TRunSeparation FRun;
};

}  // namespace

TEST(SeparationFitTest, TheTentMapPartsAtExactlyLnMu) {
  // T*min(x, 1-x) stretches every distance by T on either side of its crease, so as long as the two
  // orbits stay on one side (as these do through the whole phase) ln|Δ| is a straight line of slope
  // ln T, up to rounding.
  for (const double mu : {2.0, 1.5}) {
    TTBaum tent;
    tent.SetParam('T', mu);
    tent.Compile("T*(1-ABS(2*X-1))/2");
    const TSeparationFit fit = FitSeparation(Distances(tent, 0.3, 0.3 + 1e-9, 200));
    ASSERT_TRUE(fit.Fitted()) << mu;
    EXPECT_NEAR(fit.slope, std::log(mu), 1e-9) << mu;
    EXPECT_TRUE(fit.phaseOver);
    // The phase runs from 10 |Δ0| to 0.1: about ln(1e-2 / 1e-9) / ln T steps.
    EXPECT_NEAR(static_cast<double>(fit.last - fit.first), std::log(1e7) / std::log(mu), 2.0) << mu;
    EXPECT_EQ(fit.used, fit.last - fit.first + 1);
    // The line passes through the distances it was fitted to.
    const std::vector<double> d = Distances(tent, 0.3, 0.3 + 1e-9, 200);
    EXPECT_NEAR(fit.intercept + fit.slope * static_cast<double>(fit.first),
                std::log(d[static_cast<std::size_t>(fit.first)]), 1e-6);
  }
}

TEST(SeparationFitTest, TheLogisticMapAtFourPartsAtLn2OnAverage) {
  // λ = ln 2 at R = 4. One pair sees the derivative along some 40 steps only, so single fits
  // scatter around it; their mean over many start values lies close.
  const auto f = Logistic(4);
  double sum = 0;
  int fitted = 0;
  for (int k = 0; k < 200; ++k) {
    const double x0 = 0.05 + 0.9 * k / 200.0;
    const TSeparationFit fit = FitSeparation(Distances(*f, x0, x0 + 1e-12, 200));
    if (!fit.Fitted()) continue;
    ++fitted;
    sum += fit.slope;
    EXPECT_NEAR(fit.slope, std::numbers::ln2, 0.2) << x0;
  }
  EXPECT_GE(fitted, 190);
  EXPECT_NEAR(sum / fitted, std::numbers::ln2, 0.01);
}

TEST(SeparationFitTest, SaysWhyThereIsNoFit) {
  const auto stable = Logistic(3.2);
  const struct {
    std::vector<double> distance;
    TSeparationFitStatus status;
  } cases[] = {
      {{0, 0, 0}, TSeparationFitStatus::SameStart},
      {{NAN, 1}, TSeparationFitStatus::NotFinite},
      {{0.02, 0.05}, TSeparationFitStatus::StartTooFar},
      // A stable cycle draws the orbits together: the distance never grows.
      {Distances(*stable, 0.4, 0.4 + 1e-6, 300), TSeparationFitStatus::NeverGrew},
      // Four steps in the band, then beyond it.
      {{1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1}, TSeparationFitStatus::TooFewSteps},
  };
  for (const auto& c : cases) {
    const TSeparationFit fit = FitSeparation(c.distance);
    EXPECT_EQ(fit.status, c.status) << SeparationFitReason(fit);
    EXPECT_FALSE(SeparationFitReason(fit).empty());
  }
  // Five are enough; a dip below the band inside the phase is left out, and the step numbers
  // start where the distances do.
  const TSeparationFit five =
      FitSeparation(std::vector<double>{1e-6, 1e-5, 1e-4, 1e-7, 1e-3, 1e-2, 0.1, 1}, 10);
  ASSERT_TRUE(five.Fitted());
  EXPECT_EQ(five.first, 11);
  EXPECT_EQ(five.last, 16);
  EXPECT_EQ(five.used, 5);
}

TEST(RunSeparationTest, TheDefaultMapPartsAndMeetsAgainOnItsThreeCycle) {
  // 3,83*x*(1-x) from 0,4 and 0,4000002: the orbits part during the chaotic transient and both
  // settle on the attracting 3-cycle, in step with each other. The steps were checked against the
  // same iteration in Python: orbit 2 repeats within 1e-9 from n = 89, orbit 1 from n = 134, and
  // their distance first exceeds 0.1 at n = 27.
  RunFixture run("3,83*x*(1-x)", {0.4, 0.4000002, 0.4000001});
  run.Steps(1);
  EXPECT_EQ(run.Run().Behaviour(0).state, TOrbitState::Unsettled);  // f'(0.4) = 0.766
  run.Steps(59);
  EXPECT_EQ(run.Run().Behaviour(0).state, TOrbitState::Chaos);  // the transient
  run.Steps(440);
  const TOrbitBehaviour first = run.Run().Behaviour(0);
  const TOrbitBehaviour second = run.Run().Behaviour(1);
  EXPECT_EQ(first.state, TOrbitState::Periodic);
  EXPECT_EQ(first.period, 3);
  EXPECT_EQ(first.since, 134);
  EXPECT_EQ(first.leader, -1);
  EXPECT_EQ(second.state, TOrbitState::Periodic);
  EXPECT_EQ(second.period, 3);
  EXPECT_EQ(second.since, 89);
  EXPECT_EQ(second.leader, 0);
  EXPECT_EQ(second.lag, 0);
  EXPECT_EQ(second.resets, 0);
  // With orbit 1 hidden, orbit 3 takes orbit 2 as its leader.
  EXPECT_EQ(run.Run().Behaviour(2, {false, true, true}).leader, 1);

  ASSERT_TRUE(run.Run().Rejoining(0).has_value());
  EXPECT_EQ(run.Run().Rejoining(0)->parted, 27);
  EXPECT_EQ(run.Run().Rejoining(0)->rejoined, 134);
  EXPECT_EQ(run.Run().Parted(0), 27);
  // λ along orbit 1 is that of the cycle it ends on, and the derivative's own function agrees.
  TTBaum f("3,83*x*(1-x)");
  EXPECT_NEAR(run.Run().Lambda(0).value, Lyapunov(f, 0.4, 0, 500).value, 1e-12);
  EXPECT_LT(run.Run().Lambda(0).value, 0);
}

TEST(RunSeparationTest, APhaseLagIsCountedInStepsBehindTheLeader) {
  // Orbit 2 starts where orbit 1 was one step before (it runs one step behind it), orbit 3 one
  // step ahead of orbit 1, which on a 3-cycle is two steps behind.
  const double x0 = 0.4;
  const double x1 = 3.83 * x0 * (1 - x0);
  const double x2 = 3.83 * x1 * (1 - x1);
  RunFixture run("3,83*x*(1-x)", {x1, x0, x2});
  run.Steps(500);
  EXPECT_EQ(run.Run().Behaviour(1).lag, 1);
  EXPECT_EQ(run.Run().Behaviour(2).lag, 2);
  EXPECT_EQ(run.Run().Behaviour(2).leader, 0);
  // They start 0.5 apart: never together, so they neither part nor meet again.
  EXPECT_EQ(run.Run().Parted(0), -1);
  EXPECT_FALSE(run.Run().Rejoining(0).has_value());
}

TEST(RunSeparationTest, ResetsBreakThePairAndEscapesAreKept) {
  // 4,5*x*(1-x)+0,01 leaves [0, 1]: the run replaces each value above 1 (the added hundredth keeps
  // an orbit replaced by 0 from staying there), and a pair's distance stops counting at the first
  // step where either of its orbits was replaced.
  RunFixture run("4,5*x*(1-x)+0,01", {0.4, 0.4 + 1e-9, 0.6});
  run.Steps(300);
  const TRunSeparation& r = run.Run();
  for (int i = 0; i < kOrbits; ++i) {
    const std::vector<double>& v = r.Values(i);
    int replaced = 0;
    for (std::size_t n = 1; n < v.size(); ++n) {
      const bool above = v[n - 1] > 1.0;
      replaced += above;
      EXPECT_EQ(r.ResetAt(i, static_cast<std::int64_t>(n)), above) << i << " " << n;
    }
    EXPECT_GT(replaced, 10);
    EXPECT_EQ(r.Behaviour(i).resets, replaced);
  }
  // 4.5 * 0.4 * 0.6 + 0.01 = 1.09: both orbits of pair 1-2 are replaced at step 2, before they
  // part.
  EXPECT_TRUE(r.ResetAt(0, 2));
  EXPECT_EQ(r.Fit(0).status, TSeparationFitStatus::NeverGrew);
  EXPECT_EQ(r.Parted(0), -1);

  // -0,5 runs away: -7.94e34 at step 6, then about squared at each step until step 10 overflows
  // (the engine's fault, which gives 0 and the orbit would go on from there).
  RunFixture away("3,83*x*(1-x)", {-0.5, 0.4, 0.4});
  away.Steps(20);
  EXPECT_EQ(away.Run().Behaviour(0).state, TOrbitState::Escaped);
  EXPECT_EQ(away.Run().Behaviour(0).escapedAt, 10);
  EXPECT_EQ(away.Run().Behaviour(1).state, TOrbitState::Chaos);
  // A failed evaluation counts as leaving too: LN(1) = 0, then LN(0).
  RunFixture failed("LN(X)", {1, 0.5, 0.5});
  failed.Steps(3);
  EXPECT_EQ(failed.Run().Behaviour(0).state, TOrbitState::Escaped);
  EXPECT_EQ(failed.Run().Behaviour(0).escapedAt, 2);
  // Without the formula only the values tell: the engine's 0 after a fault looks like the fixed
  // point 0.
  TRunSeparation blind;
  blind.Start({1, 0.5, 0.5}, nullptr);
  blind.Step({0, -0.69, -0.69}, {});
  blind.Step({0, 0, 0}, {});
  EXPECT_EQ(blind.Behaviour(0).state, TOrbitState::Periodic);
  blind.Step({-INFINITY, 0, 0}, {});
  EXPECT_EQ(blind.Behaviour(0).escapedAt, 3);
}
