/*
 * Checks how a line segment is cut to a rectangle, with ends from ordinary values up to the
 * largest doubles, infinities and NaN. ClipSegment changes the segment in place and returns
 * whether any of it is visible.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <vector>

#include "LineClip.h"
#include "NonFiniteValues.h"

namespace {

const TClipRect kUnit{0, 0, 1, 1};

TEST(LineClip, CutsSegmentsToTheRectangle) {
  struct Case {
    TLineSegment in;
    bool visible;
    TLineSegment out;
  };
  const std::vector<Case> cases = {
      {{0.2, 0.3, 0.7, 0.9}, true, {0.2, 0.3, 0.7, 0.9}},  // inside: untouched
      {{-1, 0.5, 2, 0.5}, true, {0, 0.5, 1, 0.5}},
      {{0.5, 0.5, 0.5, 3}, true, {0.5, 0.5, 0.5, 1}},
      {{-1, -1, 2, 2}, true, {0, 0, 1, 1}},
      {{-1e300, 0.5, 1e300, 0.5}, true, {0, 0.5, 1, 0.5}},
      {{0.5, -1e308, 0.5, 1e308}, true, {0.5, 0, 0.5, 1}},
      {{-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX}, true, {0, 0, 1, 1}},
      {{-kInf, 0.25, kInf, 0.25}, true, {0, 0.25, 1, 0.25}},
      {{0.5, 0.5, kInf, 0.5}, true, {0.5, 0.5, 1, 0.5}},
      {{2, 0.5, 1e300, 0.5}, false, {}},             // wholly to the right
      {{-1, 2, 2, 2}, false, {}},                    // parallel above
      {{-1, 1.5, 1.5, -1}, true, {0, 0.5, 0.5, 0}},  // in through the left, out through the bottom
      {{-0.5, 0.9, 0.1, 1.9}, false, {}},            // passes by the top left corner
      {{kNaN, 0.5, 0.5, 0.5}, false, {}},
      {{0.5, 0.5, 0.5, kNaN}, false, {}},
  };
  for (const Case& c : cases) {
    TLineSegment s = c.in;
    ASSERT_EQ(ClipSegment(kUnit, s), c.visible)
        << c.in.x1 << "," << c.in.y1 << " " << c.in.x2 << "," << c.in.y2;
    // After a false result the ends are not looked at, so nothing is promised about them.
    if (!c.visible) continue;
    EXPECT_NEAR(s.x1, c.out.x1, 1e-12);
    EXPECT_NEAR(s.y1, c.out.y1, 1e-12);
    EXPECT_NEAR(s.x2, c.out.x2, 1e-12);
    EXPECT_NEAR(s.y2, c.out.y2, 1e-12);
  }
}

TEST(LineClip, AnInsideEndKeepsItsExactValue) {
  TLineSegment s{0.1 + 0.2, 0.7, 1e300, -1e300};
  ASSERT_TRUE(ClipSegment(kUnit, s));
  EXPECT_EQ(s.x1, 0.1 + 0.2);
  EXPECT_EQ(s.y1, 0.7);
  // From (0.3, 0.7) the line falls with a slope of about -1 and meets y = 0 near x = 1, right at
  // the corner. So x2 is checked only loosely, y2 exactly.
  EXPECT_GE(s.x2, 0.3);
  EXPECT_EQ(s.y2, 0);
}

TEST(LineClip, WorksForAFarAwayRectangle) {
  const TClipRect far{1e300, -1e-300, 1.5e300, 1e-300};
  // The segment is 2e308 long, more than the largest double, so a plain x2 - x1 would be infinite.
  TLineSegment s{-1e308, 0, 1e308, 0};
  ASSERT_TRUE(ClipSegment(far, s));
  EXPECT_EQ(s.x1, 1e300);
  EXPECT_EQ(s.x2, 1.5e300);
  EXPECT_EQ(s.y1, 0);
}

}  // namespace
