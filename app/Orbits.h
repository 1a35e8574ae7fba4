// The window's three orbits: orbit i belongs to one switch (its check box), one point list and one
// pen colour, which the legend shows too. The run, the chart view and the legend all go through
// this mapping, so it is written once.
#pragma once

#include <QColor>

#include "ChartAxes.h"

class QCheckBox;
class TFloatPointlist;
class TForm1;
class TMathImage;

inline constexpr int kOrbits = 3;

// Orbit i counts from 0. The switch and the list are read from the window's fields at each call:
// a nested run replaces the lists, and the user may flip a switch during a run.
QCheckBox& OrbitSwitch(const TForm1& form, int i);
TFloatPointlist& OrbitPoints(TForm1& form, int i);
const QColor& OrbitColour(int i);

// The look of the axes that a run and a redraw draw on the chart, and a saved picture repeats:
// "n  " and "x", grey axes, black zero lines, no arrows, in the chart's font.
TAxesLook OrbitAxesLook(TMathImage& chart);
// Draws those axes on the chart.
void DrawOrbitAxes(TMathImage& chart);
