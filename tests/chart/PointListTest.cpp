/*
 * Checks that the point list returns its points in the order they were added, and that it notes
 * from their x values where one stretch of growing x ends and the next begins.
 */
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

TEST(PointList, KnowsTheStretchesInWhichXOnlyGrows) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> xs;
    bool ascending;
    bool runsKnown;
    // The index of the first point of each stretch but the first. In {0, 1, 2, 3, 2.5, 0, 7} x
    // falls at index 4 and again at 5, giving {4, 5}; the 7 goes on with the last stretch.
    std::vector<std::size_t> runStarts;
  };
  const std::vector<Case> cases = {
      {{}, true, true, {}},
      {{5}, true, true, {}},
      {{0, 1, 2, 3}, true, true, {}},
      {{0, 1, 1, 2}, true, true, {}},       // equal neighbours do not break a stretch
      {{0, 1, 2, 0, 1}, false, true, {3}},  // a nested run starts again at 0
      {{0, 1, 2, 3, 2.5, 0, 7}, false, true, {4, 5}},
      {{0, nan, 2}, false, false, {}},
      {{nan}, false, false, {}},
  };
  for (const Case& c : cases) {
    TFloatPointlist list;
    for (double x : c.xs) list.AddPoint(x, 0);
    EXPECT_EQ(list.XAscending(), c.ascending) << c.xs.size();
    EXPECT_EQ(list.RunsKnown(), c.runsKnown) << c.xs.size();
    EXPECT_EQ(list.RunStarts(), c.runStarts) << c.xs.size();
  }
}

TEST(PointList, GivesUpTheStretchesWhenThereAreTooMany) {
  TFloatPointlist list;
  for (std::size_t i = 0; i < 2 * TFloatPointlist::kMaxRuns; ++i) {
    // Each pair falls from 1 to 0, so there are at least twice kMaxRuns falls. The points
    // themselves must all stay.
    list.AddPoint(1, 0);
    list.AddPoint(0, 0);
  }
  EXPECT_FALSE(list.RunsKnown());
  EXPECT_TRUE(list.RunStarts().empty());
  EXPECT_EQ(list.Count(), 4 * TFloatPointlist::kMaxRuns);
}

}  // namespace
