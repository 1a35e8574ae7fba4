// The chart's extras for a class: the wheel and the double click reported, thick orbits dashed
// where they run over one another, and the legend under a picture.
#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

#include "ChartFixture.h"
#include "ChartLegend.h"
#include "PlotMarker.h"

namespace {

const QColor kMaroon(128, 0, 0);

TEST(ChartPointer, WheelAndDoubleClickAreReportedWithTheirKeys) {
  auto chart = MakeChart();
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
  struct {
    int angle = 0, x = -1, y = -1, doubleClicks = 0;
    Qt::KeyboardModifiers keys;
  } seen;
  chart->OnMouseWheel = [&](TMathImage*, TShiftState shift, int x, int y, int angle) {
    seen.angle = angle, seen.x = x, seen.y = y, seen.keys = shift.keys;
  };
  chart->OnDoubleClick = [&](TMathImage*, TShiftState, int x, int y) {
    ++seen.doubleClicks;
    seen.x = x, seen.y = y;
  };
  const QPointF at(200.5, 80.5);
  QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(chart.get(), &wheel);
  EXPECT_EQ(seen.angle, -240);
  EXPECT_EQ(seen.keys, Qt::ControlModifier);
  EXPECT_EQ(seen.x, 200);
  EXPECT_EQ(seen.y, 80);

  QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(33, 44));
  EXPECT_EQ(seen.doubleClicks, 1);
  EXPECT_EQ(seen.x, 33);
  EXPECT_EQ(seen.y, 44);
  // Qt Test's double click leaves its own record of the button held; later tests in this program
  // read the buttons from that record.
  QTest::mouseRelease(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(33, 44));
}

// Two orbits on the same values, 3 pixels wide: drawn plainly the later hides the earlier; drawn
// over it, the later is dashed and the earlier shows in its gaps.
TEST(ChartOverlap, TheLaterOrbitIsDashedWhereItCoversAnEarlierOne) {
  TFloatPointlist earlier, later;
  for (int n = 0; n <= 100; ++n) {
    earlier.AddPoint(n, 0.5);
    later.AddPoint(n, n < 50 ? 0.5 : 0.8);  // apart from step 50 on
  }
  auto draw = [&](bool dashed) {
    auto chart = MakeChart();
    chart->SetWorldRect(0, 0, 100, 1);
    DrawRunAxes(*chart);
    chart->Pen() = QPen(kNavy, 3);
    chart->DrawPointPolyline(earlier);
    chart->Pen().setColor(kMaroon);
    const TFloatPointlist* beneath[] = {&earlier};
    if (dashed)
      chart->DrawPointPolyline(later, beneath);
    else
      chart->DrawPointPolyline(later);
    return chart;
  };
  const auto plain = draw(false);
  const auto dashed = draw(true);
  const TWorldMapping& m = dashed->Mapping();
  const int y = Round(m.YToPixel(0.5));
  const QRect together(Round(m.XToPixel(2)), y - 1, Round(m.XToPixel(45)) - Round(m.XToPixel(2)),
                       3);
  const QImage image = dashed->Image();
  EXPECT_EQ(CountColour(plain->Image(), together, kNavy), 0);
  const int navy = CountColour(image, together, kNavy);
  const int maroon = CountColour(image, together, kMaroon);
  EXPECT_GT(navy, together.width());  // about half of the three rows
  EXPECT_GT(maroon, together.width());
  // Where they are apart both are solid: the later line at 0.8 has no gaps.
  const int y8 = Round(m.YToPixel(0.8));
  const QRect apart(Round(m.XToPixel(55)), y8, Round(m.XToPixel(95)) - Round(m.XToPixel(55)), 1);
  EXPECT_EQ(CountColour(image, apart, kMaroon), apart.width());
}

TEST(ChartLegend, APictureGetsItsLegendBelowAndKeepsTheChart) {
  auto chart = MakeChart(400, 150);
  DrawRunAxes(*chart);
  chart->Pen().setColor(kNavy);
  chart->DrawWorldLine(0, 0, 1, 1);
  const QImage picture = chart->Image().copy();
  TChartLegend legend;
  legend.font = chart->Font();
  legend.lineWidth = 3;
  legend.entries = {{"f(x) = R*x*(1-x)", Qt::black},
                    {"R = 3,83", Qt::black},
                    {"1º x_0 = 0,4", kNavy, true},
                    {"2º x_0 = 0,4000001", kMaroon, true}};
  const QImage withLegend = WithLegend(picture, legend);
  const double ratio = picture.devicePixelRatio();
  const int height = LegendHeight(legend, 400);
  EXPECT_GT(height, QFontMetrics(legend.font).height());
  EXPECT_EQ(withLegend.devicePixelRatio(), ratio);
  EXPECT_EQ(withLegend.width(), picture.width());
  EXPECT_EQ(withLegend.height(), picture.height() + static_cast<int>(std::ceil(height * ratio)));
  EXPECT_EQ(withLegend.copy(picture.rect()).convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));
  const QRect strip(0, picture.height(), withLegend.width(),
                    withLegend.height() - picture.height());
  EXPECT_GT(CountColour(withLegend, strip, kNavy), 20);  // the line sample and the text
  EXPECT_GT(CountColour(withLegend, strip, kMaroon), 20);
  // A narrow picture wraps the entries onto more rows.
  EXPECT_GT(LegendHeight(legend, 150), height);
  EXPECT_EQ(LegendHeight(TChartLegend{}, 400), 0);
}

}  // namespace

namespace {

// The first pixel row with ink right of column `x` in an image that started white.
int FirstInkedRow(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    for (int column = x + 2; column < image.width(); ++column) {
      if (image.pixelColor(column, y) != Qt::white) return y;
    }
  }
  return -1;
}

}  // namespace

TEST(PlotMarker, EachLabelRowIsALineOfTextLower) {
  TWorldMapping m;
  m.SetPlotArea(10, 10, 390, 190);
  m.SetWorld(0, 0, 100, 1);
  int spacing = 0;
  const auto labelTop = [&](int row) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    spacing = QFontMetrics(painter.font()).lineSpacing();
    PaintPlotMarker(painter, m, 50, QPen(Qt::black, 1), QStringLiteral("n = 49: redondeo"), row);
    painter.end();
    return FirstInkedRow(image, static_cast<int>(std::lround(m.XToPixel(50))));
  };
  const int first = labelTop(0), second = labelTop(1), third = labelTop(2);
  ASSERT_GT(first, 10);
  EXPECT_EQ(second - first, spacing);
  EXPECT_EQ(third - second, spacing);
}

TEST(PlotMarker, LabelsOfOneStepStackAndNoLineRunsThroughThem) {
  TWorldMapping m;
  m.SetPlotArea(10, 10, 390, 190);
  m.SetWorld(0, 0, 100, 1);
  const QPen navy(QColor(0, 0, 128), 1, Qt::DashLine), teal(QColor(0, 128, 128), 1, Qt::DashLine);
  // Two orbits leave their shadows at one step, the notes part a step later, a fourth far off,
  // and one outside the plot.
  const std::vector<TPlotMarker> markers = {{49, navy, QStringLiteral("n = 49: redondeo")},
                                            {49, teal, QStringLiteral("n = 49: redondeo")},
                                            {50, QPen(Qt::darkGray), QStringLiteral("n = 50")},
                                            {5, navy, QStringLiteral("n = 5")},
                                            {500, teal, QStringLiteral("n = 500")}};
  QImage image(400, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A line of another colour across the labels' rows, drawn before them as the chart's orbits are.
  painter.setPen(QPen(QColor(128, 0, 0), 3));
  painter.drawLine(10, 25, 390, 25);
  PaintPlotMarkers(painter, m, markers);
  const std::vector<QRect> rects = PlotMarkerLabelRects(painter.fontMetrics(), m, markers);
  painter.end();
  ASSERT_EQ(rects.size(), markers.size());
  EXPECT_TRUE(rects[4].isEmpty());
  // The three near 49 lie one under another, in order; the far one keeps the top row.
  EXPECT_EQ(rects[0].top(), rects[3].top());
  EXPECT_GT(rects[1].top(), rects[0].bottom());
  EXPECT_GT(rects[2].top(), rects[1].bottom());
  for (std::size_t a = 0; a < 4; ++a) {
    for (std::size_t b = a + 1; b < 4; ++b) EXPECT_FALSE(rects[a].intersects(rects[b])) << a << b;
  }
  // Inside each label only white and the label's own colour (blended with white at the glyphs'
  // edges): neither the maroon line nor the other markers' dashes cross it.
  for (std::size_t k = 0; k < 4; ++k) {
    const QColor own = markers[k].pen.color();
    int inked = 0;
    for (int y = rects[k].top(); y <= rects[k].bottom(); ++y) {
      for (int x = rects[k].left(); x <= rects[k].right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c == Qt::white) continue;
        ++inked;
        // A blend of `own` and white keeps the ratios of own's channels to white's distance.
        const double t = (255.0 - c.red()) / std::max(1, 255 - own.red());
        const double u = (255.0 - c.green()) / std::max(1, 255 - own.green());
        const double v = (255.0 - c.blue()) / std::max(1, 255 - own.blue());
        EXPECT_LT(std::max({t, u, v}) - std::min({t, u, v}), 0.25)
            << "label " << k << " at " << x << "," << y << ": " << c.name().toStdString();
      }
    }
    EXPECT_GT(inked, 10) << k;
  }
}
