// The look of the axes that a run and a redraw draw on the chart, and a saved picture repeats:
// "n  " and "x", grey axes, black zero lines, no arrows, in the chart's font.
#pragma once

#include "ChartAxes.h"
#include "MathImage.h"

TAxesLook OrbitAxesLook(TMathImage& chart);
