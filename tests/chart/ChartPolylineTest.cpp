#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>
#include <vector>

#include "ChartFixture.h"

namespace {

// The chart after axes for the given world, with the navy pen.
std::unique_ptr<TMathImage> ChartFor(double x1, double y1, double x2, double y2) {
  auto chart = MakeChart();
  chart->SetWorldRect(x1, y1, x2, y2);
  DrawRunAxes(*chart);
  chart->Pen().setColor(kNavy);
  return chart;
}

// The same points behind a NaN point, which makes the list one whose x does not only grow: the
// chart then draws it whole, and the picture must be the same.
TFloatPointlist DrawnWhole(const TFloatPointlist& list) {
  TFloatPointlist whole;
  whole.AddPoint(std::nan(""), 0);
  for (const TFloatPoint& p : list.Points()) whole.AddPoint(p.x, p.y);
  return whole;
}

QImage Drawn(double x1, double y1, double x2, double y2, const TFloatPointlist& list) {
  auto chart = ChartFor(x1, y1, x2, y2);
  chart->DrawPointPolyline(list);
  return chart->Image().copy();
}

int DifferentPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST(ChartPolyline, ListsOfFewerThanTwoPointsDrawNothing) {
  auto chart = ChartFor(0, 0, 1, 1);
  const QImage before = chart->Image().copy();
  TFloatPointlist list;
  chart->DrawPointPolyline(list);
  EXPECT_EQ(chart->Image(), before);
  list.AddPoint(0.5, 0.5);
  chart->DrawPointPolyline(list);
  EXPECT_EQ(chart->Image(), before);
}

// A zigzag every 10 steps between 0.2 and 0.8, seen through x from 15 to 35: the pieces that
// cross the left and right edges come from points outside the rectangle.
TEST(ChartPolyline, PiecesEnteringFromOutsideTheRectangleAreDrawn) {
  TFloatPointlist list;
  for (int i = 0; i <= 10; ++i) list.AddPoint(i * 10, i % 2 ? 0.8 : 0.2);
  ASSERT_TRUE(list.XAscending());
  auto chart = ChartFor(15, 0, 35, 1);
  chart->DrawPointPolyline(list);
  const QRect plot = chart->PlotArea();
  const int middle = Round(chart->Mapping().YToPixel(0.5));
  EXPECT_GT(CountColour(chart->Image(), QRect(plot.left(), middle - 1, 1, 3), kNavy), 0);
  EXPECT_GT(CountColour(chart->Image(), QRect(plot.right(), middle - 1, 1, 3), kNavy), 0);
  EXPECT_EQ(chart->Image(), Drawn(15, 0, 35, 1, DrawnWhole(list)));
}

// After a nested run the x values start again at 0: both passes are drawn.
TEST(ChartPolyline, ListsWhoseXGoesBackDrawEveryStretch) {
  TFloatPointlist list;
  for (int i = 0; i <= 100; ++i) list.AddPoint(i, 0.9);
  for (int i = 0; i <= 60; ++i) list.AddPoint(i, 0.1);
  ASSERT_FALSE(list.XAscending());
  auto chart = ChartFor(-1, -1, 100, 1.2);
  chart->DrawPointPolyline(list);
  const TWorldMapping& m = chart->Mapping();
  auto rowSpan = [&](double y, double xTo) {
    return QRect(QPoint(Round(m.XToPixel(0)), Round(m.YToPixel(y))),
                 QPoint(Round(m.XToPixel(xTo)), Round(m.YToPixel(y))));
  };
  EXPECT_EQ(CountOtherThan(chart->Image(), rowSpan(0.9, 100), kNavy), 0);
  EXPECT_EQ(CountOtherThan(chart->Image(), rowSpan(0.1, 60), kNavy), 0);
  EXPECT_EQ(CountColour(chart->Image(),
                        rowSpan(0.1, 100).adjusted(rowSpan(0.1, 60).width() + 2, 0, 0, 0), kNavy),
            0);
}

// Three stretches of an orbit in one list, each starting below where the one before ended, as
// when runs go on filling the lists of a nested run; and a sawtooth with more stretches than the
// list keeps track of. Seen through windows that hold one stretch, several, only the piece that
// joins two, or nothing, each picture is the one of the whole list.
TEST(ChartPolyline, StretchesAndTheirJoinsDrawWhatTheWholeListDraws) {
  TFloatPointlist nested;
  double x = 0.3;
  for (const auto& [start, length] : {std::pair{300, 100}, std::pair{0, 50}, std::pair{20, 100}}) {
    for (int n = start; n < start + length; ++n) {
      nested.AddPoint(n, x);
      x = 3.9 * x * (1 - x);
    }
  }
  ASSERT_EQ(nested.RunStarts().size(), 2u);
  TFloatPointlist sawtooth;
  for (int tooth = 0; tooth < 100; ++tooth)
    for (int n = 0; n < 10; ++n) sawtooth.AddPoint(tooth * 3 + n, (n % 3) / 3.0);
  ASSERT_FALSE(sawtooth.RunsKnown());

  for (const TFloatPointlist* list : {&nested, &sawtooth}) {
    const TFloatPointlist whole = DrawnWhole(*list);
    for (double left : {-50.0, 30.5, 99.0, 150.0, 200.0, 300.0, 390.0, 1000.0}) {
      EXPECT_EQ(Drawn(left, -0.2, left + 101, 1.2, *list),
                Drawn(left, -0.2, left + 101, 1.2, whole))
          << left;
    }
  }
  // Only the piece from n = 399 back to n = 0 crosses the window 150..251.
  EXPECT_NE(Drawn(150, -0.2, 251, 1.2, nested), Drawn(150, -0.2, 251, 1.2, TFloatPointlist()));
}

// A long orbit seen after a pan, with values that ran away to the largest doubles at its end.
TEST(ChartPolyline, BisectionDrawsWhatTheWholeListDraws) {
  TFloatPointlist list;
  double x = 0.4;
  for (int n = 0; n < 200000; ++n) {
    list.AddPoint(n, x);
    x = 3.83 * x * (1 - x);
  }
  list.AddPoint(200000, 1e300);
  list.AddPoint(200001, -1e308);
  list.AddPoint(200002, 0.5);
  list.AddPoint(200003, std::numeric_limits<double>::infinity());
  ASSERT_TRUE(list.XAscending());
  const TFloatPointlist whole = DrawnWhole(list);
  struct Window {
    double x1, x2;
  };
  for (const Window w : {Window{123450.5, 123551.5}, Window{199950, 200051}, Window{-50, 51},
                         Window{-1000, -500}, Window{300000, 300101}}) {
    EXPECT_EQ(Drawn(w.x1, -0.2, w.x2, 1.2, list), Drawn(w.x1, -0.2, w.x2, 1.2, whole)) << w.x1;
  }
  EXPECT_NE(Drawn(199950, -0.2, 200051, 1.2, list),
            Drawn(199950, -0.2, 200051, 1.2, TFloatPointlist()));
}

// Hundreds of points per pixel column: drawn through a few points per column, the picture stays
// that of the line through all points.
TEST(ChartPolyline, DensePointsLookLikeTheFullLine) {
  TFloatPointlist list;
  double x = 0.4;
  for (int n = 0; n < 200000; ++n) {
    list.AddPoint(n, x);
    const double r = 3.7 + 0.29 * std::sin(n * 1e-4);  // through periodic and chaotic stretches
    x = r * x * (1 - x);
  }
  auto chart = ChartFor(0, -0.2, 200000, 1.2);
  QImage full = chart->Image().copy();
  chart->DrawPointPolyline(list);
  {
    QPainter p(&full);
    p.setClipRect(chart->PlotArea());
    p.setPen(QPen(kNavy, 1));
    std::vector<QPointF> pixels;
    for (const TFloatPoint& pt : list.Points())
      pixels.emplace_back(std::floor(chart->Mapping().XToPixel(pt.x) + 0.5),
                          std::floor(chart->Mapping().YToPixel(pt.y) + 0.5));
    p.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
  }
  const int navy = CountColour(full, full.rect(), kNavy);
  ASSERT_GT(navy, 10000);
  EXPECT_LE(DifferentPixels(chart->Image(), full), navy / 1000);
}

}  // namespace
