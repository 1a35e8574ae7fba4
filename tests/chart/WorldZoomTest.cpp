#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "NonFiniteValues.h"
#include "OrbitOverlap.h"
#include "WorldMapping.h"
#include "WorldZoom.h"

namespace {

TFloatPointlist Series(const std::vector<double>& values) {
  TFloatPointlist list;
  for (std::size_t n = 0; n < values.size(); ++n) list.AddPoint(static_cast<double>(n), values[n]);
  return list;
}

TEST(SeriesRect, SpansEveryStepAndTheValuesWithAMargin) {
  TFloatPointlist a, b;
  for (int n = 0; n <= 500; ++n) {
    a.AddPoint(n, 0.2 + 0.6 * (n % 2));  // 0.2 .. 0.8
    b.AddPoint(n, n == 250 ? -1.0 : 0.5);
  }
  const TFloatPointlist* lists[] = {&a, &b};
  const auto rect = SeriesRect(lists);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->x1, 0.0);
  EXPECT_EQ(rect->x2, 500.0);
  EXPECT_NEAR(rect->y1, -1.0 - 1.8 * kSeriesMargin, 1e-12);
  EXPECT_NEAR(rect->y2, 0.8 + 1.8 * kSeriesMargin, 1e-12);
}

TEST(SeriesRect, OddSeries) {
  const TFloatPointlist constant = Series({0.5, 0.5, 0.5});
  const TFloatPointlist start = Series({0.4});
  const TFloatPointlist faulty = Series({kNaN, 0.1, std::numeric_limits<double>::infinity(), 0.3});
  const TFloatPointlist empty;
  struct Case {
    const TFloatPointlist* list;
    std::optional<TWorldRect> rect;
  };
  const std::vector<Case> cases = {
      {&constant, TWorldRect{0, 0, 2, 1}},      // a constant series gets half a unit each way
      {&start, TWorldRect{0, -0.1, 1, 0.9}},    // a run of no steps: one step wide
      {&faulty, TWorldRect{1, 0.09, 3, 0.31}},  // NaN and infinite points left out
      {&empty, std::nullopt},
  };
  for (const Case& c : cases) {
    const TFloatPointlist* lists[] = {c.list};
    const auto rect = SeriesRect(lists);
    ASSERT_EQ(rect.has_value(), c.rect.has_value());
    if (!rect) continue;
    EXPECT_DOUBLE_EQ(rect->x1, c.rect->x1);
    EXPECT_DOUBLE_EQ(rect->x2, c.rect->x2);
    EXPECT_NEAR(rect->y1, c.rect->y1, 1e-12);
    EXPECT_NEAR(rect->y2, c.rect->y2, 1e-12);
  }
}

// The point under the pointer stays under it: the same pixel maps to the same world coordinate
// before and after the zoom, on either axis.
TEST(ZoomAbout, KeepsTheAnchorOnItsPixel) {
  TWorldMapping m;
  m.SetPlotArea(40, 10, 600, 180);
  const TWorldRect start{0, -0.2, 500, 1.2};
  for (const TZoomAxis axis : {TZoomAxis::N, TZoomAxis::Value}) {
    for (const int pixel : {40, 123, 321, 599}) {
      for (const double factor : {0.8, 0.5, 1.25}) {
        ASSERT_TRUE(m.SetWorld(start.x1, start.y1, start.x2, start.y2));
        const bool alongN = axis == TZoomAxis::N;
        const int py = 10 + pixel % 170;
        const double anchor = alongN ? m.PixelToWorldX(pixel) : m.PixelToWorldY(py);
        const auto zoomed = ZoomAbout(start, axis, anchor, factor);
        ASSERT_TRUE(zoomed);
        ASSERT_TRUE(m.SetWorld(zoomed->x1, zoomed->y1, zoomed->x2, zoomed->y2));
        if (alongN) {
          EXPECT_NEAR(m.XToPixel(anchor), pixel, 1e-9);
          EXPECT_NEAR(zoomed->x2 - zoomed->x1, 500 * factor, 1e-9);
          EXPECT_EQ(zoomed->y1, start.y1);
          EXPECT_EQ(zoomed->y2, start.y2);
        } else {
          EXPECT_NEAR(m.YToPixel(anchor), py, 1e-9);
          EXPECT_NEAR(zoomed->y2 - zoomed->y1, 1.4 * factor, 1e-12);
          EXPECT_EQ(zoomed->x1, start.x1);
          EXPECT_EQ(zoomed->x2, start.x2);
        }
      }
    }
  }
}

TEST(ZoomAbout, RefusesTooNarrowTooWideAndUnusableZooms) {
  const TWorldRect rect{0, 0, 4, 1};
  EXPECT_FALSE(ZoomAbout(rect, TZoomAxis::N, 2, 0.4));  // 1.6 steps: below two
  EXPECT_TRUE(ZoomAbout(rect, TZoomAxis::N, 2, 0.5));
  EXPECT_FALSE(ZoomAbout(rect, TZoomAxis::Value, 0.5, 1e-13));
  EXPECT_FALSE(ZoomAbout(rect, TZoomAxis::Value, 0.5, 1e308));
  EXPECT_FALSE(ZoomAbout(rect, TZoomAxis::N, kNaN, 0.5));
  EXPECT_FALSE(ZoomAbout(rect, TZoomAxis::N, 2, 0));
  // The empty axes before a run are one step wide: zooming out of them works.
  EXPECT_TRUE(ZoomAbout(TWorldRect{0, 0, 1, 1}, TZoomAxis::N, 0.5, 1.25));
}

TEST(WheelZoomFactor, ANotchAwayZoomsInAndANotchBackUndoesIt) {
  EXPECT_DOUBLE_EQ(WheelZoomFactor(120), 0.8);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(-120), 1.25);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(0), 1.0);
  EXPECT_NEAR(WheelZoomFactor(60) * WheelZoomFactor(60), 0.8, 1e-15);  // fine-grained wheels
}

TEST(SplitByOverlap, DashesOnlyWhereAnEarlierOrbitRunsUnderneath) {
  // The later orbit meets the earlier one from step 2 to step 4, and again at step 6 only.
  const TFloatPointlist earlier = Series({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
  const TFloatPointlist later = Series({0.9, 0.8, 0.3, 0.4, 0.5001, 0.1, 0.7});
  const TFloatPointlist* beneath[] = {&earlier};
  using S = TOverlapStretch;
  EXPECT_EQ(SplitByOverlap(later, beneath, 0, 7, 0.001),
            (std::vector<S>{{0, 3, false}, {2, 5, true}, {4, 7, false}}));
  // A tighter tolerance leaves only the piece from step 2 to 3.
  EXPECT_EQ(SplitByOverlap(later, beneath, 0, 7, 1e-6),
            (std::vector<S>{{0, 3, false}, {2, 4, true}, {3, 7, false}}));
  // Nothing underneath, a range within the list, a shorter earlier list.
  EXPECT_EQ(SplitByOverlap(later, {}, 0, 7, 1), (std::vector<S>{{0, 7, false}}));
  EXPECT_EQ(SplitByOverlap(later, beneath, 3, 5, 0.001), (std::vector<S>{{3, 5, true}}));
  const TFloatPointlist shorter = Series({0.1, 0.2, 0.3});
  const TFloatPointlist* few[] = {&shorter};
  const TFloatPointlist meetsLate = Series({0.9, 0.8, 0.3, 0.4});
  EXPECT_EQ(SplitByOverlap(meetsLate, few, 0, 4, 0.001), (std::vector<S>{{0, 4, false}}));
}

}  // namespace
