// A marked value on a plot: a vertical line across the plot area at one world x, optionally with a
// label at its top. The chart's parting step and the explorer's current parameter value are drawn
// by this one painter.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <span>
#include <vector>

#include "WorldMapping.h"

// Draws nothing when `worldX` falls outside the plot area. The line sits on the pixel column
// nearest `worldX`; the label, in the painter's font, goes right of the line, or left of it where
// the plot area ends too soon, on the `labelRow`-th line of text below the plot's top (0: the
// first), so that markers a step or two apart keep their labels readable. Leaves the painter's pen
// changed.
void PaintPlotMarker(QPainter& painter, const TWorldMapping& mapping, double worldX,
                     const QPen& pen, const QString& label = QString(), int labelRow = 0);

// One marker of a set drawn together.
struct TPlotMarker {
  double worldX = 0;
  QPen pen;
  QString label;
};

// Where PaintPlotMarkers puts each label (in the order of `markers`; an empty rectangle for a
// marker without a label or outside the plot area): right of its line, or left of it where the
// plot area ends too soon, on the first line of text below the plot's top where it meets no label
// placed before it, taking the markers from left to right (in their order where they share a
// step): labels of the same step, or of steps a few pixels apart, stack downwards.
std::vector<QRect> PlotMarkerLabelRects(const QFontMetrics& metrics, const TWorldMapping& mapping,
                                        std::span<const TPlotMarker> markers);

// Draws the markers' lines, then their labels over every line (the markers' own and whatever the
// painter drew before), each on a white ground as PlotMarkerLabelRects places them: no line ever
// runs through a label, and no label covers another. Leaves the painter's pen changed.
void PaintPlotMarkers(QPainter& painter, const TWorldMapping& mapping,
                      std::span<const TPlotMarker> markers);
