// Shared set-up of the chart tests: one application object and a chart as the window sets it up.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>

#include "MathImage.h"

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);

// The chart's look as the window gives it: white background, grey bold italic labels.
// The application object lives from before the first test to after the last (ChartFixture.cpp).
inline std::unique_ptr<TMathImage> MakeChart(int width = 622, int height = 200) {
  auto chart = std::make_unique<TMathImage>(nullptr);
  chart->resize(width, height);
  chart->Brush().setColor(Qt::white);
  chart->FontColor() = kGrey;
  chart->Font().setFamily("Arial");
  chart->Font().setBold(true);
  chart->Font().setItalic(true);
  return chart;
}

inline void DrawRunAxes(TMathImage& chart, bool labels = true) {
  chart.ClearChart();
  chart.DrawChartAxes(labels ? "n  " : "", labels ? "x" : "", true, kGrey, kBlack, false);
}

// The colour of a logical pixel of the chart's off-screen image.
inline QColor PixelAt(const TMathImage& chart, int x, int y) {
  const double ratio = chart.Image().devicePixelRatio();
  return chart.Image().pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

inline int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) count += image.pixelColor(x, y) == colour;
  return count;
}

inline int CountOtherThan(const QImage& image, const QRect& area, const QColor& colour) {
  const QRect inside = area & image.rect();
  return inside.width() * inside.height() - CountColour(image, inside, colour);
}

inline int Round(double v) {
  return static_cast<int>(std::lround(v));
}
