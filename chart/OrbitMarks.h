// The shapes that tell the orbits apart without their colours: orbit 1 a circle, orbit 2 a square,
// orbit 3 a triangle, each kOrbitMarkSize pixels wide, white inside and outlined in the orbit's
// colour. One painter for every place that shows them: the marks over the chart on the screen,
// the SVG picture and the legends' line samples.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <cstdint>

#include "PointList.h"
#include "WorldMapping.h"

inline constexpr double kOrbitMarkSpacing = 36;  // pixels between two marks of one orbit, at least
inline constexpr int kOrbitMarkSize = 8;         // a mark's width and height in pixels
inline constexpr double kOrbitMarkPen = 2;       // its outline's width

enum class TOrbitMarkShape { Circle, Square, Triangle };

// The shape of orbit `orbit` (from 0); orbits beyond the third take the triangle.
TOrbitMarkShape OrbitMarkShape(int orbit);

// One mark centred on `at`, with the painter's pen and brush.
void PaintOrbitMark(QPainter& painter, TOrbitMarkShape shape, QPointF at);

// The steps of orbit `orbit` that carry a mark when one step is `pixelsPerStep` pixels wide:
// every k-th, k the fewest steps that span kOrbitMarkSpacing, each orbit a third of k later, so
// that the three orbits' marks fall on different steps and never hide one another.
bool OrbitMarkedStep(int orbit, std::int64_t n, double pixelsPerStep);

// The marks of orbit `orbit` along its points (the steps in order, x = n) as `mapping` places them,
// from the first step in view to the plot's right end, in `colour`. The caller clips to the plot.
void PaintOrbitMarks(QPainter& painter, const TWorldMapping& mapping, int orbit,
                     const TFloatPointlist& points, const QColor& colour);
