/*
 * Fixes the orbits' colours and the look of the chart's axes in one place, for all who draw them.
 */
#include "Orbits.h"

#include "MathImage.h"

const QColor& OrbitColour(int i) {
  // Navy, maroon, teal.
  static const QColor colours[kOrbits] = {{0, 0, 128}, {128, 0, 0}, {0, 128, 128}};
  // There is no range check: i must be from 0 to kOrbits - 1.
  return colours[i];
}

TAxesLook OrbitAxesLook(TMathImage& chart) {
  return PlainAxesLook(QStringLiteral("n  "), QStringLiteral("x"), true, chart.Font());
}

void DrawOrbitAxes(TMathImage& chart) {
  const TAxesLook look = OrbitAxesLook(chart);
  chart.DrawChartAxes(look.xLabel, look.yLabel, look.zeroLines, look.axesColor, look.zeroLinesColor,
                      look.arrows);
}
