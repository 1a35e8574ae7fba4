// Bifurcation samples: the sweep's values, columns that end early, and the same bits from any
// number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "Bifurcation.h"
#include "MathEdit.h"

namespace {

const TFormulaSource kLogistic{"R*X*(1-X)", TAngleMode::Rad, {}};

bool BitIdentical(const std::vector<std::vector<double>>& a,
                  const std::vector<std::vector<double>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t c = 0; c < a.size(); ++c) {
    if (a[c].size() != b[c].size()) return false;
    if (!a[c].empty() && std::memcmp(a[c].data(), b[c].data(), a[c].size() * sizeof(double)) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

TEST(SweepTest, IncludesBothEnds) {
  const TSweep sweep{'R', 2.5, 4.0, 7};
  EXPECT_EQ(SweepValue(sweep, 0), 2.5);
  EXPECT_EQ(SweepValue(sweep, 2), 3.0);
  EXPECT_EQ(SweepValue(sweep, 6), 4.0);
  EXPECT_EQ(SweepValue({'R', 3.7, 3.7, 1}, 0), 3.7);
  // A step that does not add up exactly still ends on `to`.
  const TSweep awkward{'A', 0.1, 0.7, 3};
  EXPECT_EQ(SweepValue(awkward, 2), 0.7);
  EXPECT_EQ(SweepValue({'A', 4.0, 2.0, 3}, 1), 3.0);  // downwards
}

TEST(BifurcationTest, ColumnsHoldTheCycleAfterTheTransient) {
  const auto columns = BifurcationSample(kLogistic, {'R', 2.8, 3.2, 2}, 0.4, 1000, 4, 1);
  ASSERT_EQ(columns.size(), 2u);
  // R = 2.8: the fixed point 1 - 1/R; R = 3.2: the 2-cycle (R+1 -+ sqrt((R+1)(R-3))) / (2R).
  for (double x : columns[0]) EXPECT_NEAR(x, 1 - 1 / 2.8, 1e-12);
  const double r = 3.2, root = std::sqrt((r + 1) * (r - 3));
  const double low = (r + 1 - root) / (2 * r), high = (r + 1 + root) / (2 * r);
  ASSERT_EQ(columns[1].size(), 4u);
  EXPECT_NEAR(std::min(columns[1][0], columns[1][1]), low, 1e-12);
  EXPECT_NEAR(std::max(columns[1][0], columns[1][1]), high, 1e-12);
  EXPECT_EQ(columns[1][0], columns[1][2]);
}

TEST(BifurcationTest, ColumnsStopWhereTheOrbitFaultsOrEscapes) {
  // R = 4.5 leaves [0, 1] for -infinity; R = 2 keeps to 0.5.
  auto columns = BifurcationSample(kLogistic, {'R', 2.0, 4.5, 2}, 0.4, 0, 50, 1);
  EXPECT_EQ(columns[0].size(), 50u);
  EXPECT_LT(columns[1].size(), 15u);
  for (double x : columns[1]) EXPECT_LE(std::fabs(x), 1e300);

  // 1/(X-A): A = 1 divides by zero at the first step; the parameter set with the formula stays.
  const TFormulaSource pole{"1/(X-A)+B", TAngleMode::Rad, {{'B', 1.0}}};
  columns = BifurcationSample(pole, {'A', 0.0, 1.0, 2}, 1.0, 0, 3, 1);
  EXPECT_EQ(columns[0], (std::vector<double>{2.0, 1.5, 1.0 / 1.5 + 1}));
  EXPECT_TRUE(columns[1].empty());

  // A formula that does not compile gives only empty columns.
  columns = BifurcationSample({"SIN X", TAngleMode::Rad, {}}, {'R', 0, 1, 3}, 0.1, 0, 5, 2);
  for (const auto& column : columns) EXPECT_TRUE(column.empty());
}

TEST(BifurcationTest, AngleModeReachesEveryWorker) {
  const TFormulaSource degrees{"A*SIN(X)", TAngleMode::Deg, {}};
  const auto columns = BifurcationSample(degrees, {'A', 90, 90, 1}, 90.0, 0, 1, 1);
  ASSERT_EQ(columns[0].size(), 1u);
  EXPECT_DOUBLE_EQ(columns[0][0], 90.0);
}

TEST(BifurcationTest, AnyNumberOfThreadsGivesTheSameBits) {
  const TSweep sweep{'R', 2.9, 4.2, 301};  // fixed points, cycles, chaos and escapes
  const auto one = BifurcationSample(kLogistic, sweep, 0.3, 200, 100, 1);
  for (int threads : {2, 3, 7, 0}) {
    EXPECT_TRUE(BitIdentical(one, BifurcationSample(kLogistic, sweep, 0.3, 200, 100, threads)))
        << threads << " threads";
  }
  // Settled columns too, over more than one stretch of columns, streamed in order.
  TSettleRule settle;
  settle.cap = 3000;
  auto streamed = [&](int threads) {
    std::vector<std::vector<double>> columns;
    StreamBifurcation(kLogistic, {'R', 3.4, 3.6, 150}, 0.3, {0, 0, settle}, threads,
                      [&](int c, TSettledColumn& column) {
                        EXPECT_EQ(c, static_cast<int>(columns.size()));
                        columns.push_back(column.values);
                      });
    return columns;
  };
  const auto settledOne = streamed(1);
  ASSERT_EQ(settledOne.size(), 150u);
  for (int threads : {2, 3}) EXPECT_TRUE(BitIdentical(settledOne, streamed(threads))) << threads;
}

TEST(BifurcationTest, ACancelledSampleLeavesTheRemainingColumnsEmpty) {
  std::atomic<bool> cancel{true};
  const auto columns = BifurcationSample(kLogistic, {'R', 3.0, 4.0, 50}, 0.3, 100, 10, 2, &cancel);
  ASSERT_EQ(columns.size(), 50u);
  for (const auto& column : columns) EXPECT_TRUE(column.empty());
}
