// The axes of the chart: the margins they need around the plot area and their drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include "WorldMapping.h"

struct TAxesLook {
  QString xLabel, yLabel;
  bool zeroLines = false;
  QColor axesColor, zeroLinesColor;
  bool arrows = false;
  QFont font;
  QColor fontColor;
};

struct TChartMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The plot area of a chart of the given size with these margins, as a rectangle of pixels.
QRect PlotAreaOf(QSize size, const TChartMargins& margins);

// Margins that leave room for the tick numbers, the labels and the arrowheads. The left margin
// depends on the numbers of the y axis and so on the world's y range.
TChartMargins AxesMargins(QPainter& painter, const TAxesLook& look, const TWorldMapping& mapping,
                          QSize size);

// Draws the axes just outside the plot area of the mapping (along its bottom and its left edge) so
// that zero lines on the plot area's edges do not hide them, then the tick marks, their numbers,
// the labels and the zero lines. Leaves the painter's pen, brush, font and clipping changed.
void DrawAxes(QPainter& painter, const TAxesLook& look, const TWorldMapping& mapping, QSize size);

// The text of a tick value with the given number of decimals (-1: exponent form).
QString TickText(double value, int decimals);
