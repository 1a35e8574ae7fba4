// The window's three orbits: orbit i (from 0) has one switch (its check box), one point list and
// one pen colour, which the legend shows too. The run, the chart view, the legend, the menu's
// pictures and the explorer all count and colour the orbits through this.
#pragma once

#include <QColor>

#include "ChartAxes.h"
#include "RunDefaults.h"  // kOrbits

class TMathImage;

const QColor& OrbitColour(int i);

// The look of the axes that a run and a redraw draw on the chart, and a saved picture repeats:
// "n  " and "x", with zero lines, in the chart's font (PlainAxesLook).
TAxesLook OrbitAxesLook(TMathImage& chart);
// Draws those axes on the chart.
void DrawOrbitAxes(TMathImage& chart);
