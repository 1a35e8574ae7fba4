#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "PointList.h"

namespace {

TEST(PointList, KeepsPointsInTheirOrder) {
  TFloatPointlist list;
  EXPECT_EQ(list.Count(), 0u);
  list.AddPoint(0, 0.4);
  list.AddPoint(1, 0.9192);
  list.AddPoint(0, -3);
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list[1].x, 1);
  EXPECT_EQ(list[1].y, 0.9192);
  EXPECT_EQ(list[2].y, -3);
}

TEST(PointList, KnowsWhetherItsXValuesOnlyGrow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> xs;
    bool ascending;
  };
  const std::vector<Case> cases = {
      {{}, true},
      {{5}, true},
      {{0, 1, 2, 3}, true},
      {{0, 1, 1, 2}, true},      // equal neighbours do not break the order
      {{0, 1, 2, 0, 1}, false},  // a nested run starts again at 0
      {{0, 1, 2, 3, 2.5}, false},
      {{0, nan, 2}, false},
      {{nan}, false},
  };
  for (const Case& c : cases) {
    TFloatPointlist list;
    for (double x : c.xs) list.AddPoint(x, 0);
    EXPECT_EQ(list.XAscending(), c.ascending) << c.xs.size();
  }
}

}  // namespace
