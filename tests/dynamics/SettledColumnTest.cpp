// Columns with an adaptive transient: next to the period doublings of the logistic map and inside
// its period-3 window they hold exactly the published number of branches, where a fixed transient
// still shows the slow approach to them.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>

#include "Bifurcation.h"
#include "Logistic.h"
#include "SettledColumn.h"

namespace {

// Published parameter values of the logistic map: the doublings 2 -> 4 (1 + sqrt 6), 4 -> 8,
// 8 -> 16, the birth of the period-3 window (1 + sqrt 8) and its doubling 3 -> 6.
constexpr double kR2 = 3.449489742783178;
constexpr double kR3 = 3.5440903596;
constexpr double kR4 = 3.5644072661;
constexpr double kWindow3 = 3.8284271247461903;
constexpr double kWindow6 = 3.8414990075;

// Distinct values rounded to 1e-6.
int Branches(const std::vector<double>& values) {
  std::set<long long> distinct;
  for (double v : values) distinct.insert(std::llround(v * 1e6));
  return static_cast<int>(distinct.size());
}

TSettleRule RuleForWidth(double width) {
  TSettleRule rule;
  rule.cap = SettleCap(width);
  return rule;
}

}  // namespace

TEST(SettledColumnTest, BranchesNextToTheDoublingsAndInThePeriodThreeWindow) {
  struct Case {
    double at;
    int below, above;  // branches on each side; 0 where that side is not a clean cycle
  };
  const Case cases[] = {
      {kR2, 2, 4}, {kR3, 4, 8}, {kR4, 8, 16}, {kWindow3, 0, 3}, {kWindow6, 3, 6},
  };
  for (const Case& c : cases) {
    for (double offset : {1e-4, 1e-5}) {
      for (int side : {-1, 1}) {
        const int expected = side < 0 ? c.below : c.above;
        if (expected == 0) continue;
        const double r = c.at + side * offset;
        SCOPED_TRACE(testing::Message() << "R = " << r);
        const auto f = Logistic(r);
        const TSettledColumn column = SettledColumn(*f, 0.4, RuleForWidth(offset));
        EXPECT_EQ(column.how, TSettled::Cycle);
        EXPECT_EQ(column.period, expected);
        EXPECT_EQ(Branches(column.values), expected);
      }
    }
  }
  // The fixed transient of a quick sketch cannot tell the branches apart this close.
  const auto f = Logistic(kR3 - 1e-5);
  std::vector<double> sketch;
  BifurcationColumn(*f, 0.4, 300, 300, sketch);
  EXPECT_GT(Branches(sketch), 4);
}

TEST(SettledColumnTest, ChaosKeepsMoreValuesOnceItsExtentIsFound) {
  const auto f = Logistic(3.9);
  const TSettleRule rule;
  const TSettledColumn column = SettledColumn(*f, 0.4, rule);
  EXPECT_EQ(column.how, TSettled::Spread);
  EXPECT_EQ(static_cast<int>(column.values.size()), rule.chaoticKeep);
  EXPECT_LT(column.transient, rule.cap);
  // The band reaches up to f(1/2) = R/4.
  EXPECT_NEAR(*std::max_element(column.values.begin(), column.values.end()), 3.9 / 4, 1e-3);
}

TEST(SettledColumnTest, CapsStopsAndCancels) {
  // At the doubling itself the orbit approaches its cycle like a power of the steps: the cap ends
  // the transient, which keeps the many values of a column that did not settle.
  TSettleRule rule;
  rule.cap = 50'000;
  auto f = Logistic(kR2);
  TSettledColumn column = SettledColumn(*f, 0.4, rule);
  EXPECT_EQ(column.how, TSettled::Cap);
  EXPECT_GE(column.transient, rule.cap);
  EXPECT_EQ(static_cast<int>(column.values.size()), rule.chaoticKeep);

  f = Logistic(4.5);  // leaves [0, 1] and escapes
  column = SettledColumn(*f, 0.4, rule);
  EXPECT_EQ(column.how, TSettled::Stopped);
  EXPECT_TRUE(column.values.empty());

  const std::atomic<bool> cancel{true};
  f = Logistic(kR2);
  column = SettledColumn(*f, 0.4, rule, &cancel);
  EXPECT_EQ(column.how, TSettled::Cancelled);
  EXPECT_TRUE(column.values.empty());
}

TEST(SettledColumnTest, TheCapGrowsAsTheRangeNarrows) {
  EXPECT_EQ(SettleCap(1.5), 10'000);
  EXPECT_GE(SettleCap(1e-4), 100'000);
  EXPECT_GE(SettleCap(1e-6), 1'000'000);
  EXPECT_LE(SettleCap(1e-12), 10'000'000);
}
