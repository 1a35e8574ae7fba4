// On a screen that Qt scales (run with QT_SCALE_FACTOR=2) positions stay logical pixels while the
// off-screen image has the screen's resolution, so lines stay sharp.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "ChartFixture.h"

namespace {

class ChartScaled : public testing::Test {
 protected:
  void SetUp() override {
    chart = MakeChart();
    chart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
    if (chart->devicePixelRatioF() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  }
  std::unique_ptr<TMathImage> chart;
};

TEST_F(ChartScaled, ImageHasTheScreenResolutionAndLinesAreSharp) {
  EXPECT_EQ(chart->Image().size(), QSize(1244, 400));
  EXPECT_EQ(chart->Image().devicePixelRatio(), 2.0);
  DrawRunAxes(*chart);
  const QRect plot = chart->PlotArea();
  EXPECT_LT(plot.right(), 622);  // logical pixels
  EXPECT_LT(plot.bottom(), 200);

  chart->Pen().setColor(kNavy);
  chart->DrawWorldLine(-1, 0.5, 2, 0.5);
  const QImage& image = chart->Image();
  const int row = Round(chart->Mapping().YToPixel(0.5) * 2);
  // A pen one logical pixel wide covers two device rows in the pen's colour, nothing blended.
  int navyRows = 0, blendedPixels = 0;
  for (int y = row - 4; y <= row + 4; ++y) {
    int navy = 0;
    for (int x = plot.left() * 2; x <= plot.right() * 2 + 1; ++x) {
      const QColor c = image.pixelColor(x, y);
      navy += c == kNavy;
      blendedPixels += c != kNavy && c != kWhite && c != kBlack;
    }
    navyRows += navy > 0;
  }
  EXPECT_EQ(navyRows, 2);
  EXPECT_EQ(blendedPixels, 0);
}

TEST_F(ChartScaled, PixelPositionsAreLogical) {
  DrawRunAxes(*chart);
  const QRect plot = chart->PlotArea();
  EXPECT_NEAR(chart->PixelToWorldX(plot.left()), 0.0, 1e-12);
  EXPECT_NEAR(chart->PixelToWorldX(plot.right()), 1.0, 1e-12);
  // A pointer on the second device pixel of logical pixel 300 is still at logical pixel 300.
  int x = -1, y = -1;
  chart->OnMouseMove = [&](TMathImage*, TShiftState, int px, int py) { x = px, y = py; };
  QMouseEvent move(QEvent::MouseMove, QPointF(300.5, 50.5), QPointF(300.5, 50.5), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(chart.get(), &move);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 50);
}

TEST_F(ChartScaled, TheScreenShowsTheOffScreenImage) {
  DrawRunAxes(*chart);
  chart->Pen().setColor(kNavy);
  chart->DrawWorldLine(0, 0, 1, 1);
  QCoreApplication::processEvents();
  const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), chart->Image().size());
  EXPECT_EQ(shown, chart->Image());
}

}  // namespace
