// The frame the explorer's plots share: the same fixed margins in every plot, so that plots stacked
// in one column and given the same range show the same parameter value in the same pixel column;
// the axes are the chart's own.
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

#include "ChartAxes.h"
#include "WorldMapping.h"

// The line at the parameter's current value in the diagrams.
inline const QColor kMarkerColour{200, 0, 0};

// The world x1..x2 by y1..y2 on the plot area of a widget of `size`.
TWorldMapping PlotMapping(QSize size, double x1, double x2, double y1, double y2);

// White background, the axes in the chart's look (PlainAxesLook) in the painter's font; afterwards
// the painter draws clipped to the plot area.
void DrawPlotFrame(QPainter& painter, const TWorldMapping& mapping, QSize size,
                   const QString& xLabel, const QString& yLabel, bool zeroLines,
                   TAxesTextCache& texts);

// The plot area of the mapping as a rectangle of pixels.
QRect PlotRect(const TWorldMapping& mapping);
