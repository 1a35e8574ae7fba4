// "Sombra de precisión": the marker of the step where rounding parts a run's orbit from its true
// orbit, in the orbit's colour, as soon as it happens; off by default; the distances per step.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QFontMetrics>
#include <QRegularExpression>
#include <cmath>

#include "ChartMarkersView.h"
#include "FormFixture.h"
#include "MathImage.h"
#include "OrbitExport.h"
#include "Orbits.h"
#include "PrecisionShadowView.h"

namespace {

class PrecisionShadowTest : public FormTest {
 protected:
  TPrecisionShadowView& Shadow() { return FormControls(form).PrecisionShadow(); }
  QAction& Switch() { return *FormControls(form).ChartMenu().PrecisionShadowAction; }

  // The orbits of 4*x*(1-x) from 0,3 (orbits 1 and 3) and 0,4 (orbit 2).
  void LogisticAtFour() {
    FormControls(form).TermEdit1()->setText(QStringLiteral("4*x*(1-x)"));
    FormControls(form).Edit1()->setText(QStringLiteral("0,3"));
    FormControls(form).Edit2()->setText(QStringLiteral("0,4"));
    FormControls(form).Edit3()->setText(QStringLiteral("0,3"));
    FormControls(form).CheckBox1()->setChecked(true);
    FormControls(form).CheckBox2()->setChecked(true);
    FormControls(form).CheckBox3()->setChecked(false);
  }

  // Pixels of the orbit's colour in one column of the chart as shown.
  int ColourPixels(int step, const QColor& colour) {
    const QImage image = FormControls(form).Chart()->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const int column =
        static_cast<int>(std::lround(FormControls(form).Chart()->Mapping().XToPixel(step) * ratio));
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += image.pixelColor(column, y) == colour;
    return count;
  }
};

TEST_F(PrecisionShadowTest, TheRoundingStepIsMarkedInTheOrbitsColourAsSoonAsItHappens) {
  LogisticAtFour();
  Switch().setChecked(true);
  std::optional<std::int32_t> seenDuringRun;
  int pixelsDuringRun = 0;
  DuringStep(*form, 49, [&] {
    seenDuringRun = Shadow().Departure(0);
    pixelsDuringRun = ColourPixels(49, OrbitColour(0));
  });
  // With a note length the run shows every step at once rather than at the screen's rate.
  Run(80, 1);
  // 4*x*(1-x) from 0,3 parts from its true orbit at n = 49 (the map in 500-digit arithmetic), and
  // the line is there within that step.
  EXPECT_EQ(seenDuringRun, 49);
  EXPECT_GT(pixelsDuringRun, 20);
  EXPECT_EQ(Shadow().Departure(0), 49);
  EXPECT_EQ(Shadow().Departure(2), 49);  // switched off: known, but not drawn
  ASSERT_TRUE(Shadow().Departure(1).has_value());
  EXPECT_TRUE(Shadow().isVisible());
  EXPECT_EQ(TPrecisionShadowView::Label(49), QStringLiteral("n = 49: redondeo"));
  // The run rescales at n = 100 only: steps 0 to 80 are on the chart.
  EXPECT_GT(ColourPixels(49, OrbitColour(0)), 20);
  // |double - shadow| per step, up to the departure, for the separation window.
  ASSERT_EQ(Shadow().Shadows().Distances(0).size(), 49u);
  EXPECT_LT(Shadow().Shadows().Distances(0).front(), 1e-15);
  EXPECT_GT(Shadow().Shadows().Distances(0).back(), 0.01);

  // Switched off, the lines go (the orbit's own pieces stay) and nothing is shadowed.
  Switch().setChecked(false);
  EXPECT_FALSE(Shadow().isVisible());
  EXPECT_LT(ColourPixels(49, OrbitColour(0)), 20);
  EXPECT_FALSE(Shadow().Shadows().Active());
}

TEST_F(PrecisionShadowTest, OffByDefaultNothingIsShadowed) {
  EXPECT_FALSE(Switch().isChecked());
  LogisticAtFour();
  Run(80);
  EXPECT_FALSE(Shadow().Departure(0).has_value());
  EXPECT_FALSE(Shadow().Shadows().Active());
  EXPECT_FALSE(Shadow().isVisible());
}

TEST_F(PrecisionShadowTest, AStableMapIsNeverMarked) {
  FormControls(form).TermEdit1()->setText(QStringLiteral("3,2*x*(1-x)"));
  Switch().setChecked(true);
  Run(300);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shadow().Departure(i).has_value()) << i;
  EXPECT_EQ(Shadow().Shadows().Distances(0).size(), 300u);
}

}  // namespace

TEST_F(PrecisionShadowTest, LabelsOfOneStepStackOverTheLinesOnScreenAndInPictures) {
  // Orbits 1 and 3 both from 0,3: both leave their shadows at n = 49.
  LogisticAtFour();
  FormControls(form).CheckBox3()->setChecked(true);
  Switch().setChecked(true);
  Run(80);
  TMathImage& chart = *FormControls(form).Chart();
  const std::vector<TPlotMarker> markers = TChartMarkersView::Of(chart).Markers();
  std::vector<std::size_t> at49;
  for (std::size_t k = 0; k < markers.size(); ++k) {
    if (markers[k].label == QStringLiteral("n = 49: redondeo")) at49.push_back(k);
  }
  ASSERT_EQ(at49.size(), 2u);
  const std::vector<QRect> rects =
      PlotMarkerLabelRects(QFontMetrics(chart.Font()), chart.Mapping(), markers);
  const QRect first = rects[at49[0]], second = rects[at49[1]];
  EXPECT_FALSE(first.intersects(second));
  EXPECT_GT(second.top(), first.bottom());

  // On the screen (and so in the PNG, which is the chart's image): inside each label, only its
  // own colour and white, no orbit line and no other label.
  const QImage image = chart.grab().toImage();
  const double ratio = image.devicePixelRatio();
  for (const std::size_t k : at49) {
    const QColor own = markers[k].pen.color();
    int ownPixels = 0, foreign = 0;
    const QRect r = rects[k];
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
        if (c == own) ++ownPixels;
        for (int i = 0; i < 3; ++i) foreign += OrbitColour(i) != own && c == OrbitColour(i);
      }
    }
    EXPECT_GT(ownPixels, 5) << k;
    EXPECT_EQ(foreign, 0) << k;
  }

  // In the SVG: both labels, on rows of their own, written after every orbit line.
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  ASSERT_EQ(
      WriteChartSvg(svg, chart, {{FormControls(form).Points1().get(), OrbitColour(0)}}, markers),
      QString());
  const QString text = QString::fromUtf8(svg.data());
  const QRegularExpression label(
      QStringLiteral("<text[^>]*\\by=\"([-0-9.]+)\"[^>]*>\\s*n = 49: redondeo"));
  std::vector<double> rows;
  for (auto it = label.globalMatch(text); it.hasNext();)
    rows.push_back(it.next().captured(1).toDouble());
  ASSERT_EQ(rows.size(), 2u) << text.toStdString();
  EXPECT_GE(std::fabs(rows[1] - rows[0]), QFontMetrics(chart.Font()).height() - 1);
  EXPECT_GT(text.indexOf(QStringLiteral("n = 49: redondeo")),
            text.lastIndexOf(QStringLiteral("<polyline")));
}
