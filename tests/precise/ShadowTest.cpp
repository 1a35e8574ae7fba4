// The shadow's departure steps against the same maps in 500-digit decimal arithmetic, the run's
// reset rule followed with its random numbers, and where rounding alone settles an orbit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "CycleCause.h"
#include "Reasons.h"
#include "ResetRandom.h"
#include "RunShadows.h"
#include "Shadow.h"

namespace {

struct DepartureCase {
  const char* formula;
  TWrittenNumber x0;
  std::optional<std::int32_t> departure;
};

void PrintTo(const DepartureCase& c, std::ostream* os) {
  *os << "«" << c.formula << "» from " << c.x0.text;
}

// The double orbit as the run computes it, with the shadow beside it, until the shadow stops.
TShadowOrbit Follow(TTBaum& f, const TWrittenNumber& x0, int steps,
                    const TShadowOptions& options = {}) {
  TShadowOrbit shadow(f, {}, x0, options);
  double x = x0.value;
  for (int n = 1; n <= steps && shadow.State() == TShadowState::Following; ++n) {
    x = f.Evaluate(x);
    shadow.Step(x);
  }
  return shadow;
}

class Departure : public ::testing::TestWithParam<DepartureCase> {};

TEST_P(Departure, FirstStepBeyondTheTolerance) {
  const DepartureCase& c = GetParam();
  TTBaum f(c.formula);
  const TShadowOrbit shadow = Follow(f, c.x0, 1000);
  EXPECT_EQ(shadow.Departure(), c.departure);
  EXPECT_TRUE(shadow.Exact());
  if (c.departure) {
    EXPECT_EQ(shadow.State(), TShadowState::Departed);
    EXPECT_EQ(shadow.StepNumber(), *c.departure);  // it stops there
    EXPECT_GT(shadow.Distance(), 0.01);
  } else {
    EXPECT_EQ(shadow.State(), TShadowState::Following);
    EXPECT_LE(shadow.Distance(), 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, Departure,
    ::testing::Values(DepartureCase{"4*x*(1-x)", {0.3, "0,3"}, 49},
                      DepartureCase{"3,9*x*(1-x)", {0.4, "0,4"}, 57},
                      // The double orbit falls onto 0; the true one cycles 0,6 0,8 0,4 0,8.
                      DepartureCase{"1-ABS(2*X-1)", {0.3, "0,3"}, 50},
                      DepartureCase{"3,2*x*(1-x)", {0.3, "0,3"}, std::nullopt}));

TEST(Shadow, TheTentMapsTrueOrbitCyclesWhileTheDoubleOneFallsToZero) {
  TTBaum f("1-ABS(2*X-1)");
  TShadowOptions goOn;
  goOn.stopAtDeparture = false;
  TShadowOrbit shadow(f, {}, {0.3, "0,3"}, goOn);
  double x = 0.3;
  for (int n = 1; n <= 60; ++n) {
    x = f.Evaluate(x);
    shadow.Step(x);
  }
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(shadow.Departure(), 50);
  EXPECT_EQ(shadow.State(), TShadowState::Departed);
  EXPECT_DOUBLE_EQ(shadow.Value(), 0.8);  // step 60, even: 0,8
  x = f.Evaluate(x);
  shadow.Step(x);
  EXPECT_DOUBLE_EQ(shadow.Value(), 0.4);
  EXPECT_DOUBLE_EQ(shadow.Distance(), 0.4);
}

TEST(Shadow, FollowsTheRunsResetsWithItsRandomNumbers) {
  // x+0,3 climbs above 1 every few steps; the run replaces it by a random hundredth and the
  // shadow takes the same hundredth, so rounding never parts them.
  TTBaum f("X+0,3");
  TResetRandom random;
  TShadowOrbit shadow(f, {}, {0.5, "0,5"});
  double x = 0.5;
  int resets = 0;
  for (int n = 1; n <= 300; ++n) {
    const std::optional<int> k = ResetAboveOneDrawn(x, random);
    resets += k.has_value();
    x = f.Evaluate(x);
    shadow.Step(x, k);
  }
  EXPECT_GT(resets, 50);
  EXPECT_EQ(shadow.State(), TShadowState::Following);
  EXPECT_LT(shadow.Distance(), 1e-12);

  // Without the run's random numbers the shadow cannot follow a reset: it parts there.
  TShadowOrbit blind(f, {}, {0.5, "0,5"});
  for (const double v : {0.8, 1.1, 0.3}) blind.Step(v);
  EXPECT_EQ(blind.Departure(), 3);
}

TEST(Shadow, RoundingThatChoosesTheResetIsTheDeparture) {
  // From 0,01 the double orbit of x+0,01 reaches 1.0000000000000007 at step 99 where the true one
  // is 1: the run resets it at step 100, the true orbit is not reset.
  TTBaum f("X+0,01");
  TResetRandom random;
  TShadowOrbit shadow(f, {}, {0.01, "0,01"});
  double x = 0.01;
  for (int n = 1; n <= 100; ++n) {
    const std::optional<int> k = ResetAboveOneDrawn(x, random);
    x = f.Evaluate(x);
    shadow.Step(x, k);
    if (n == 99) {
      EXPECT_LT(shadow.Distance(), 1e-14);
    }
  }
  EXPECT_EQ(shadow.Departure(), 100);
}

TEST(Shadow, AFaultEndsItWithTheEnginesReason) {
  TTBaum f("1/(X-0,5)");  // exactly 1/0 at 0,5 in the shadow; the double 0.5 too
  TShadowOrbit shadow(f, {}, {0.5, "0,5"});
  EXPECT_EQ(shadow.Step(f.Evaluate(0.5)), TShadowState::Ended);
  EXPECT_EQ(shadow.Reason(), "División por cero !");
  EXPECT_TRUE(std::isnan(shadow.Value()));

  TTBaum overflow("EXP(X)");
  TShadowOrbit escape(overflow, {}, {800, "800"});
  escape.Step(0);
  EXPECT_EQ(escape.State(), TShadowState::Ended);
  EXPECT_EQ(escape.Reason(), quendra::reason::kFloatingPointFault);

  TTBaum broken("2X");
  EXPECT_EQ(TShadowOrbit(broken, {}, {0.5, "0,5"}).State(), TShadowState::Ended);
}

TEST(Shadow, MoreBitsFollowLonger) {
  // With 53 bits the shadow is a double again: it rounds as the run does and never parts.
  TTBaum f("4*x*(1-x)");
  TShadowOptions doubleLike;
  doubleLike.bits = 53;
  EXPECT_EQ(Follow(f, {0.3, "0,3"}, 200, doubleLike).Departure(), std::nullopt);
}

TEST(CycleCause, TellsRoundingFromTheMap) {
  // The tent map's double orbit from 0,3 is 0.5 at step 53, 1 at 54 and 0 from 55 on; the true
  // one cycles through 0,4 and 0,8.
  TTBaum tent("1-ABS(2*X-1)");
  const TCycleCause fall = CycleCause(tent, {}, {0.3, "0,3"}, 500);
  EXPECT_EQ(fall.verdict, TCycleVerdict::RoundOff);
  EXPECT_EQ(fall.period, 1);
  EXPECT_EQ(fall.departure, 50);
  EXPECT_EQ(fall.settled, 55);

  // The stable cycle of 3,2 is the map's; so is 4x(1-x) from 0,5 falling onto 0 through 1.
  TTBaum stable("3,2*x*(1-x)");
  const TCycleCause cycle = CycleCause(stable, {}, {0.3, "0,3"}, 500);
  EXPECT_EQ(cycle.verdict, TCycleVerdict::Map);
  EXPECT_EQ(cycle.period, 2);
  EXPECT_EQ(cycle.departure, -1);
  TTBaum logistic("4*x*(1-x)");
  const TCycleCause exact = CycleCause(logistic, {}, {0.5, "0,5"}, 100);
  EXPECT_EQ(exact.verdict, TCycleVerdict::Map);
  EXPECT_EQ(exact.settled, 2);

  // Chaos settles nowhere.
  EXPECT_EQ(CycleCause(logistic, {}, {0.3, "0,3"}, 500).verdict, TCycleVerdict::NoCycle);
}

}  // namespace

namespace {

// Three orbits of `f` in lock step as the window's run iterates them, with their shadows.
struct LockStep {
  LockStep(TTBaum& formula, const std::array<TWrittenNumber, 3>& x0) : f(formula) {
    for (int i = 0; i < 3; ++i) x[i] = x0[i].value;
    shadows.Start(f, {}, x0);
  }
  std::array<bool, 3> Step() {
    ++n;
    TRunShadows::TResets resets;
    for (int i = 0; i < 3; ++i) resets[i] = ResetAboveOneDrawn(x[i], random);
    for (double& v : x) v = f.Evaluate(v);
    return shadows.Step(f, n, x, resets);
  }
  TTBaum& f;
  TResetRandom random;
  std::array<double, 3> x{};
  std::int32_t n = 0;
  TRunShadows shadows;
};

}  // namespace

TEST(RunShadows, EachOrbitPartsAtItsOwnStepAndKeepsItsDistances) {
  TTBaum f("4*x*(1-x)");
  LockStep run(f, {TWrittenNumber{0.3, "0,3"}, {0.4, "0,4"}, {0.3, "0,3"}});
  std::array<std::int32_t, 3> parted{-1, -1, -1};
  for (int step = 1; step <= 100; ++step) {
    const std::array<bool, 3> now = run.Step();
    for (int i = 0; i < 3; ++i) {
      if (now[i]) {
        EXPECT_EQ(parted[i], -1) << "parts once";
        parted[i] = step;
      }
    }
  }
  EXPECT_EQ(parted[0], 49);
  EXPECT_EQ(parted[2], 49);
  EXPECT_GT(parted[1], 0);
  // One distance per step up to the departure; tiny at first, beyond 0.01 at the end.
  ASSERT_EQ(run.shadows.Distances(0).size(), 49u);
  EXPECT_LT(run.shadows.Distances(0).front(), 1e-15);
  EXPECT_GT(run.shadows.Distances(0).back(), 0.01);
}

TEST(RunShadows, ASliderMoveIsFollowedAndAnotherFormulaEndsThem) {
  TTBaum f("R*x*(1-x)");
  f.SetParam('R', 3.2);
  LockStep run(f, {TWrittenNumber{0.3, "0,3"}, {0.4, "0,4"}, {0.5, "0,5"}});
  for (int step = 1; step <= 20; ++step) run.Step();
  f.SetParam('R', 3.5);  // still stable, a 4-cycle: the shadows follow the new value
  for (int step = 1; step <= 200; ++step) run.Step();
  ASSERT_TRUE(run.shadows.Active());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(run.shadows.Shadow(i)->State(), TShadowState::Following) << i;
    EXPECT_LT(run.shadows.Distances(i).back(), 1e-9) << i;
  }
  f.Compile("3,2*x*(1-x)");
  run.Step();
  EXPECT_FALSE(run.shadows.Active());
  EXPECT_EQ(run.shadows.Distances(0).size(), 220u);  // what they followed stays
}
