/*
 * Tests the linear mapping between world coordinates and pixels, and the choice of axis ticks with
 * their texts. The mapping is set up from a plot area in pixels and a world rectangle, and is
 * checked in both directions and with bounds it must refuse. The tick tests give a range, its
 * length in pixels and the smallest gap allowed, then look at the step, the values and the digits
 * needed to print them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <QSet>
#include <QStringList>

#include "ChartAxes.h"
#include "NonFiniteValues.h"
#include "WorldMapping.h"

namespace {

TEST(WorldMapping, StartsWithTheUnitSquare) {
  TWorldMapping m;
  EXPECT_EQ(m.WorldX1(), 0.0);
  EXPECT_EQ(m.WorldXW(), 1.0);
  EXPECT_EQ(m.WorldY1(), 0.0);
  EXPECT_EQ(m.WorldYW(), 1.0);
}

TEST(WorldMapping, MapsTheWorldEdgesOntoThePlotAreaEdges) {
  TWorldMapping m;
  m.SetPlotArea(40, 20, 600, 180);
  ASSERT_TRUE(m.SetWorld(-1, -1, 100, 1.2));
  struct Case {
    double x, y, px, py;
  };
  // World y grows upwards and pixel y downwards, so -1 maps to 180 and 1.2 to 20. In the middle
  // case x = 49.5 is 50.5 of 101 along, half of 560 pixels, giving 40 + 280 = 320. In the last
  // case x lies one whole width to the left, giving 40 - 560 = -520.
  const std::vector<Case> cases = {
      {-1, -1, 40, 180},        // bottom left corner
      {100, 1.2, 600, 20},      // top right corner
      {49.5, 0.1, 320, 100},    // middle
      {-102, -3.2, -520, 340},  // outside the rectangle the mapping goes on linearly
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(m.XToPixel(c.x), c.px, 1e-9) << c.x;
    EXPECT_NEAR(m.YToPixel(c.y), c.py, 1e-9) << c.y;
    EXPECT_NEAR(m.PixelToWorldX(c.px), c.x, 1e-9) << c.px;
    EXPECT_NEAR(m.PixelToWorldY(c.py), c.y, 1e-9) << c.py;
  }
  EXPECT_NEAR(m.WorldPerPixelX(), 101.0 / 560, 1e-12);
}

TEST(WorldMapping, FiftyPixelsAreFiftyTimesTheWorldWidthOfOnePixel) {
  TWorldMapping m;
  m.SetPlotArea(30, 10, 590, 170);
  ASSERT_TRUE(m.SetWorld(500, -0.2, 601, 1.2));
  EXPECT_NEAR(m.PixelToWorldX(250) - m.PixelToWorldX(200), 50 * m.WorldPerPixelX(), 1e-9);
}

TEST(WorldMapping, RefusesBadBoundsAndKeepsTheRectangle) {
  struct Case {
    double x1, y1, x2, y2;
  };
  const std::vector<Case> bad = {
      {1, 0, 1, 1},    {2, 0, 1, 1},        {0, 1, 1, 1},
      {0, 2, 1, 1},    {kNaN, 0, 1, 1},     {0, kNaN, 1, 1},
      {0, 0, kNaN, 1}, {0, 0, 1, kNaN},     {-kInf, 0, 1, 1},
      {0, 0, kInf, 1}, {0, -kInf, 1, kInf}, {-1e308, 0, 1e308, 1},  // its width is no finite double
  };
  for (const Case& c : bad) {
    TWorldMapping m;
    m.SetPlotArea(0, 0, 100, 100);
    // A good rectangle comes first, so there is something to keep. WorldXW and WorldYW are width
    // and height, not far edges: 3 - (-1) = 4 and 4 - (-2) = 6.
    ASSERT_TRUE(m.SetWorld(-1, -2, 3, 4));
    EXPECT_FALSE(m.SetWorld(c.x1, c.y1, c.x2, c.y2))
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    EXPECT_EQ(m.WorldX1(), -1);
    EXPECT_EQ(m.WorldXW(), 4);
    EXPECT_EQ(m.WorldY1(), -2);
    EXPECT_EQ(m.WorldYW(), 6);
    // The pixel scale must survive as well as the bounds: x = 3 is still the right edge.
    EXPECT_EQ(m.XToPixel(3), 100);
  }
}

TEST(WorldMapping, ADegeneratePlotAreaStillMapsFinitely) {
  TWorldMapping m;
  // Left equals right and top equals bottom, so dividing by the plot area's size as it stands
  // would not give a finite number.
  m.SetPlotArea(5, 5, 5, 5);
  EXPECT_TRUE(std::isfinite(m.PixelToWorldX(7)));
  EXPECT_TRUE(std::isfinite(m.PixelToWorldY(7)));
}

TEST(TickSpacing, PicksRoundStepsThatKeepTheGap) {
  struct Case {
    double lo, hi, pixels, gap;
    double step;
    std::vector<double> values;
    int decimals;
  };
  // The step is the smallest of 1, 2 or 5 times a power of ten that keeps the gap. For 0 to 1 on
  // 560 pixels, 40 pixels are about 0.071, so the step is 0.1; for -1 to 1.2 on 160 pixels, 20
  // pixels are 0.275, so it is 0.5.
  const std::vector<Case> cases = {
      {0, 1, 560, 40, 0.1, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}, 1},
      {0, 1, 160, 20, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1},
      {-1, 100, 560, 40, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 0},
      {500, 601, 560, 40, 10, {500, 510, 520, 530, 540, 550, 560, 570, 580, 590, 600}, 0},
      {-0.2, 1.2, 160, 20, 0.2, {-0.2, 0, 0.2, 0.4, 0.6, 0.8, 1, 1.2}, 1},
      {-1, 1.2, 160, 20, 0.5, {-1, -0.5, 0, 0.5, 1}, 1},
      {0, 3e6, 300, 100, 1e6, {0, 1e6, 2e6, 3e6}, 0},
      {0.001, 0.0049, 100, 40, 0.002, {0.002, 0.004}, 3},
  };
  for (const Case& c : cases) {
    TTickSpacing t(c.lo, c.hi, c.pixels, c.gap);
    EXPECT_DOUBLE_EQ(t.Step(), c.step) << c.lo << ".." << c.hi;
    ASSERT_EQ(t.Values().size(), c.values.size()) << c.lo << ".." << c.hi;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_NEAR(t.Values()[i], c.values[i], c.step * 1e-9) << c.lo << ".." << c.hi << " #" << i;
    }
    EXPECT_EQ(t.Decimals(), c.decimals) << c.lo << ".." << c.hi;
    // The tolerance matters where the gap is met exactly: for 0 to 3e6 on 300 pixels a step of 1e6
    // is just the 100 pixels asked for.
    EXPECT_GE(t.Step() * c.pixels / (c.hi - c.lo), c.gap * (1 - 1e-9));
  }
}

TEST(TickSpacing, ZeroIsExactlyZero) {
  TTickSpacing t(-0.3, 0.3, 600, 40);
  bool sawZero = false;
  // Minus zero compares equal to 0.0, so its sign bit is checked separately.
  for (double v : t.Values()) sawZero |= (v == 0.0 && !std::signbit(v));
  EXPECT_TRUE(sawZero);
}

TEST(TickSpacing, ExtremeRangesGiveFewOrNoTicksButNeverHang) {
  struct Case {
    double lo, hi;
  };
  // Doubles near 1e17 lie 16 apart, while 40 of 500 pixels there are only 5.12, so a step of that
  // order cannot be added up exactly.
  const std::vector<Case> cases = {
      {-1e300, 1e300}, {0, 1e-300}, {1e17, 1e17 + 64}, {5e-324, 1e-323},
      {1, 1},          {2, 1},      {kNaN, 1},         {0, kInf},
  };
  for (const Case& c : cases) {
    TTickSpacing t(c.lo, c.hi, 500, 40);
    // The integer division gives 12 gaps, hence 13 ticks with both ends; the bound of 14 leaves
    // one to spare.
    EXPECT_LE(t.Values().size(), 500 / 40 + 2u) << c.lo << ".." << c.hi;
    for (double v : t.Values()) EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_EQ(TTickSpacing(-1e300, 1e300, 500, 40).Decimals(), -1);
}

TEST(TickSpacing, TicksInTheExponentFormReadDifferently) {
  struct Case {
    double lo, hi;
  };
  // Narrow ranges around large values (the explorer's y axis when an orbit runs off), and wide
  // ones.
  const std::vector<Case> cases = {
      {5e215, 5e215 + 5e206}, {-5e215 - 5e206, -5e215}, {1.234567e12, 1.234567e12 + 3e3},
      {1e12, 5e12},           {1e-12, 9e-12},           {-1e300, 1e300}};
  for (const Case& c : cases) {
    // From 1.234567e12 over a width of 3e3 the ticks differ only far behind the sixth digit; with
    // six digits they would all read 1.23457E+12. Significant has to grow with the range's
    // closeness.
    const TTickSpacing t(c.lo, c.hi, 500, 40);
    ASSERT_EQ(t.Decimals(), -1) << c.lo;
    // With fewer than two ticks the comparison of texts below would pass without testing anything.
    ASSERT_GE(t.Values().size(), 2u) << c.lo;
    QStringList texts;
    for (double v : t.Values()) texts << TickText(v, t.Decimals(), t.Significant());
    // The set drops duplicates, so equal sizes mean that no two ticks share a text.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size())
        << texts.join(QLatin1Char(' ')).toStdString();
  }
  // Where six digits tell the ticks apart, the texts stay as short as before.
  EXPECT_EQ(TTickSpacing(1e12, 5e12, 500, 40).Significant(), 6);
}

}  // namespace
