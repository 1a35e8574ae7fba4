// A marked value on a plot: a vertical line across the plot area at one world x, optionally with a
// label at its top. The chart's parting step and the explorer's current parameter value are drawn
// by this one painter.
#pragma once

#include <QPainter>
#include <QPen>
#include <QString>

#include "WorldMapping.h"

// Draws nothing when `worldX` falls outside the plot area. The line sits on the pixel column
// nearest `worldX`; the label, in the painter's font, goes right of the line, or left of it where
// the plot area ends too soon, on the `labelRow`-th line of text below the plot's top (0: the
// first), so that markers a step or two apart keep their labels readable. Leaves the painter's pen
// changed.
void PaintPlotMarker(QPainter& painter, const TWorldMapping& mapping, double worldX,
                     const QPen& pen, const QString& label = QString(), int labelRow = 0);
