#include <gtest/gtest.h>

#include <QLocale>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "ChartFixture.h"
#include "NonFiniteValues.h"

namespace {

TEST(ChartWorld, StartsAsTheUnitSquareAndRefusesBadBounds) {
  auto chart = MakeChart();
  EXPECT_EQ(chart->d2WorldX1(), 0.0);
  EXPECT_EQ(chart->d2WorldXW(), 1.0);
  EXPECT_EQ(chart->d2WorldY1(), 0.0);
  EXPECT_EQ(chart->d2WorldYW(), 1.0);

  DrawRunAxes(*chart);
  const QImage before = chart->Image().copy();
  chart->SetWorldRect(-1, -1, 100, 1.2);
  EXPECT_EQ(chart->d2WorldX1(), -1.0);
  EXPECT_DOUBLE_EQ(chart->d2WorldXW(), 101.0);
  EXPECT_EQ(chart->d2WorldY1(), -1.0);
  EXPECT_DOUBLE_EQ(chart->d2WorldYW(), 2.2);
  EXPECT_EQ(chart->Image(), before) << "setting the rectangle draws nothing";

  const std::vector<std::vector<double>> bad = {{5, 0, 5, 1},   {6, 0, 5, 1},    {0, 1, 1, 1},
                                                {0, 1, 1, 0},   {kNaN, 0, 1, 1}, {0, 0, 1, kNaN},
                                                {0, 0, kInf, 1}};
  for (const auto& b : bad) {
    try {
      chart->SetWorldRect(b[0], b[1], b[2], b[3]);
      ADD_FAILURE() << "accepted " << b[0] << " " << b[1] << " " << b[2] << " " << b[3];
    } catch (const EMathImageError& e) {
      EXPECT_STREQ(e.what(), "Invalid D2-world bounds");
    }
    EXPECT_EQ(chart->d2WorldX1(), -1.0);
    EXPECT_DOUBLE_EQ(chart->d2WorldXW(), 101.0);
    EXPECT_EQ(chart->d2WorldY1(), -1.0);
    EXPECT_DOUBLE_EQ(chart->d2WorldYW(), 2.2);
  }
}

TEST(ChartClear, FillsMarginsAndPlotAreaWithTheBrushColour) {
  auto chart = MakeChart();
  DrawRunAxes(*chart);  // clips later drawing to the plot area; clearing must not be clipped
  chart->Brush().setColor(QColor(10, 200, 30));
  chart->ClearChart();
  EXPECT_EQ(CountOtherThan(chart->Image(), chart->Image().rect(), QColor(10, 200, 30)), 0);
}

// The picture a user first sees: world 0..1 on both axes.
TEST(ChartAxes, FirstPictureHasGreyAxesBlackZeroLinesAndTheLabels) {
  auto chart = MakeChart();
  DrawRunAxes(*chart);
  const QImage& image = chart->Image();
  const QRect plot = chart->PlotArea();
  const int l = plot.left(), t = plot.top(), r = plot.right(), b = plot.bottom();
  ASSERT_GT(l, 5);
  ASSERT_GT(t, 5);
  ASSERT_LT(r, 622 - 5);
  ASSERT_LT(b, 200 - 15);

  // Grey axes just outside the plot area, black zero lines on its left and bottom edges (x = 0
  // and y = 0 are the world's edges here).
  EXPECT_EQ(CountOtherThan(image, QRect(QPoint(l - 1, t), QPoint(l - 1, b + 1)), kGrey), 0);
  EXPECT_EQ(CountOtherThan(image, QRect(QPoint(l - 1, b + 1), QPoint(r, b + 1)), kGrey), 0);
  EXPECT_EQ(CountOtherThan(image, QRect(QPoint(l, t), QPoint(l, b)), kBlack), 0);
  EXPECT_EQ(CountOtherThan(image, QRect(QPoint(l, b), QPoint(r, b)), kBlack), 0);
  // The rest of the plot area is white.
  EXPECT_EQ(CountOtherThan(image, QRect(QPoint(l + 1, t), QPoint(r, b - 1)), kWhite), 0);

  // Tick marks at the tenths below the x axis and at the fifths left of the y axis.
  for (int k = 0; k <= 10; ++k) {
    const int col = Round(chart->Mapping().XToPixel(k / 10.0));
    EXPECT_EQ(PixelAt(*chart, col, b + 3), kGrey) << "x tick " << k;
  }
  for (int k = 0; k <= 5; ++k) {
    const int row = Round(chart->Mapping().YToPixel(k / 5.0));
    EXPECT_EQ(PixelAt(*chart, l - 3, row), kGrey) << "y tick " << k;
  }
  // Numbers under the ticks.
  EXPECT_GT(CountColour(image, QRect(QPoint(l, b + 7), QPoint(r, 199)), kGrey), 20);

  // Something is written in the two corners that hold the labels (the next test tells them from
  // the numbers by colour).
  EXPECT_GT(CountOtherThan(image, QRect(QPoint(r + 12, b + 2), QPoint(621, 199)), kWhite), 8);
  EXPECT_GT(CountOtherThan(image, QRect(QPoint(0, 0), QPoint(l - 1, t - 9)), kWhite), 8);
}

// Text is antialiased: a pixel of a red label is reddish, one of a grey number greyish.
bool Reddish(QRgb p) {
  return qRed(p) > qGreen(p) + 40 && qRed(p) > qBlue(p) + 40;
}

TEST(ChartAxes, LabelsSitInTheirCornersInTheFontColourWithoutBackground) {
  auto chart = MakeChart();
  chart->FontColor() = QColor(220, 0, 0);
  chart->Brush().setColor(QColor(0, 220, 0));
  DrawRunAxes(*chart);
  const QImage& image = chart->Image();
  const QRect plot = chart->PlotArea();
  const QRect bottomRight(QPoint(plot.right() + 1, plot.bottom() + 2), QPoint(621, 199));
  const QRect topLeft(QPoint(0, 0), QPoint(plot.left() - 1, plot.top() - 1));
  int inBottomRight = 0, inTopLeft = 0, elsewhere = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (!Reddish(p)) continue;
      if (bottomRight.contains(x, y))
        ++inBottomRight;
      else if (topLeft.contains(x, y))
        ++inTopLeft;
      else
        ++elsewhere;
    }
  }
  EXPECT_GT(inBottomRight, 5);
  EXPECT_GT(inTopLeft, 5);
  EXPECT_EQ(elsewhere, 0);
  // Around the letters the chart's own colour shows through, not a white text box.
  EXPECT_EQ(CountColour(image, topLeft, kWhite), 0);
  EXPECT_EQ(CountColour(image, bottomRight, kWhite), 0);
  EXPECT_GT(CountColour(image, topLeft, QColor(0, 220, 0)), topLeft.width() * topLeft.height() / 2);
}

TEST(ChartAxes, ZeroLinesFollowTheWorldAndCanBeLeftOut) {
  struct Case {
    double x1, y1, x2, y2;
    bool zeroLines;
    bool vertical, horizontal;
  };
  const std::vector<Case> cases = {
      {-1, -1, 100, 1.2, true, true, true},
      {500, -0.2, 601, 1.2, true, false, true},
      {-1, 0.5, 100, 1.2, true, true, false},
      {-1, -1, 100, 1.2, false, false, false},
  };
  for (const Case& c : cases) {
    auto chart = MakeChart();
    chart->SetWorldRect(c.x1, c.y1, c.x2, c.y2);
    chart->ClearChart();
    chart->DrawChartAxes("n  ", "x", c.zeroLines, kGrey, kBlack, false);
    const QRect plot = chart->PlotArea();
    const int blackPixels = CountColour(chart->Image(), plot, kBlack);
    int expected = 0;
    if (c.vertical) {
      const int col = Round(chart->Mapping().XToPixel(0));
      EXPECT_EQ(CountOtherThan(chart->Image(), QRect(col, plot.top(), 1, plot.height()), kBlack),
                0);
      expected += plot.height();
    }
    if (c.horizontal) {
      const int row = Round(chart->Mapping().YToPixel(0));
      EXPECT_EQ(CountOtherThan(chart->Image(), QRect(plot.left(), row, plot.width(), 1), kBlack),
                0);
      expected += plot.width() - (c.vertical ? 1 : 0);
    }
    EXPECT_EQ(blackPixels, expected) << c.x1 << " " << c.y1;
  }
}

TEST(ChartAxes, ArrowsExtendTheAxes) {
  auto chart = MakeChart();
  chart->ClearChart();
  chart->DrawChartAxes("", "", false, kGrey, kBlack, true);
  const QRect plot = chart->PlotArea();
  EXPECT_EQ(PixelAt(*chart, plot.right() + 4, plot.bottom() + 1), kGrey);
  EXPECT_EQ(PixelAt(*chart, plot.left() - 1, plot.top() - 4), kGrey);
  chart->ClearChart();
  chart->DrawChartAxes("", "", false, kGrey, kBlack, false);
  EXPECT_EQ(PixelAt(*chart, chart->PlotArea().right() + 4, chart->PlotArea().bottom() + 1), kWhite);
}

TEST(ChartLines, DrawEndPointsIncludedAndStayInsideThePlotArea) {
  auto chart = MakeChart();
  DrawRunAxes(*chart);
  const QImage axes = chart->Image().copy();
  chart->Pen().setColor(kNavy);
  chart->DrawWorldLine(0.25, 0.25, 0.75, 0.75);
  const TWorldMapping& m = chart->Mapping();
  EXPECT_EQ(PixelAt(*chart, Round(m.XToPixel(0.25)), Round(m.YToPixel(0.25))), kNavy);
  EXPECT_EQ(PixelAt(*chart, Round(m.XToPixel(0.75)), Round(m.YToPixel(0.75))), kNavy);
  EXPECT_EQ(PixelAt(*chart, Round(m.XToPixel(0.25)) - 3, Round(m.YToPixel(0.25)) + 3), kWhite);

  // A line reaching across the whole chart changes only the plot area: axes and margins stay.
  chart->DrawWorldLine(-10, 0.5, 10, 0.5);
  const QRect plot = chart->PlotArea();
  const int row = Round(m.YToPixel(0.5));
  EXPECT_EQ(CountOtherThan(chart->Image(), QRect(plot.left() + 1, row, plot.width() - 1, 1), kNavy),
            0);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 622; ++x) {
      if (plot.contains(x, y)) continue;
      ASSERT_EQ(chart->Image().pixel(x, y), axes.pixel(x, y)) << x << "," << y;
    }
  }
}

// Orbits that run away give points near the largest doubles; their pieces must be cut to the
// visible part without overflowing on the way to pixels.
TEST(ChartLines, FarOffPointsAreClipped) {
  struct Case {
    double x1, y1, x2, y2;
    enum { Row, Column, Centre, Nothing } expect;
  };
  const std::vector<Case> cases = {
      {-1e300, 0.5, 1e300, 0.5, Case::Row},      {-DBL_MAX, 0.5, DBL_MAX, 0.5, Case::Row},
      {-kInf, 0.5, kInf, 0.5, Case::Row},        {0.5, -1e308, 0.5, 1e308, Case::Column},
      {0.5, 0.5, 0.5, 1e300, Case::Column},       // only the upper half, checked as its column
      {0.25, -1e300, 0.75, 1e300, Case::Column},  // a step from a value far below to one far above
      {0.5, 0.5, 1e300, -1e300, Case::Centre},   {1e300, 1e300, 2e300, 2e300, Case::Nothing},
      {-1e300, 2, 1e300, 2, Case::Nothing},      {kNaN, 0.5, 0.5, 0.5, Case::Nothing},
      {0.5, 0.5, 0.6, kNaN, Case::Nothing},
  };
  for (bool withAxes : {false, true}) {
    for (const Case& c : cases) {
      auto chart = MakeChart();
      if (withAxes)
        DrawRunAxes(*chart, false);
      else
        chart->ClearChart();
      chart->Pen().setColor(kNavy);
      chart->DrawWorldLine(c.x1, c.y1, c.x2, c.y2);
      const TWorldMapping& m = chart->Mapping();
      const QRect plot = chart->PlotArea();
      const QImage& image = chart->Image();
      const int navy = CountColour(image, image.rect(), kNavy);
      const int row = Round(m.YToPixel(0.5)), col = Round(m.XToPixel(0.5));
      SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2
                                      << (withAxes ? " with axes" : ""));
      switch (c.expect) {
        case Case::Row:
          EXPECT_EQ(CountColour(image, QRect(plot.left(), row, plot.width(), 1), kNavy),
                    plot.width());
          break;
        case Case::Column:
          EXPECT_EQ(PixelAt(*chart, col, plot.top() + 1), kNavy);
          EXPECT_EQ(PixelAt(*chart, col, row), kNavy);
          EXPECT_GE(CountColour(image, QRect(col, plot.top(), 1, plot.height()), kNavy),
                    plot.height() / 2);
          break;
        case Case::Centre:
          EXPECT_GT(CountColour(image, QRect(col - 1, row - 1, 3, 3), kNavy), 0);
          EXPECT_GE(navy, plot.width() / 2);
          break;
        case Case::Nothing:
          EXPECT_EQ(navy, 0);
          break;
      }
    }
  }
}

// The chart remembers the measures of its axes' texts between drawings; a new font or locale
// must give the same picture as on a chart that draws its axes for the first time.
TEST(ChartAxes, RedrawAfterAFontOrLocaleChangeLooksLikeAFreshChart) {
  struct Case {
    const char* what;
    std::function<void(TMathImage&)> change;
  };
  const std::vector<Case> cases = {
      {"larger font", [](TMathImage& c) { c.Font().setPixelSize(22); }},
      {"other family", [](TMathImage& c) { c.Font().setFamily("DejaVu Serif"); }},
      {"comma locale", [](TMathImage&) { QLocale::setDefault(QLocale(QLocale::German)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QLocale before;
    auto reused = MakeChart();
    DrawRunAxes(*reused);
    const QImage old = reused->Image().copy();
    c.change(*reused);
    DrawRunAxes(*reused);
    auto fresh = MakeChart();
    c.change(*fresh);
    DrawRunAxes(*fresh);
    QLocale::setDefault(before);
    EXPECT_NE(fresh->Image(), old) << "the change does not show";
    EXPECT_EQ(reused->PlotArea(), fresh->PlotArea());
    EXPECT_EQ(reused->Image(), fresh->Image());
  }
}

// The chart keeps drawing into the same image between batches; a copy taken before must keep the
// picture it was taken of.
TEST(ChartImage, CopyTakenBetweenBatchesKeepsItsPixels) {
  auto chart = MakeChart();
  DrawRunAxes(*chart);
  const QImage shared = chart->Image();
  const QImage deep = shared.copy();
  chart->Pen().setColor(kNavy);
  chart->DrawWorldLine(0, 0, 1, 1);
  EXPECT_EQ(shared, deep);
  EXPECT_NE(chart->Image(), deep);
}

}  // namespace
