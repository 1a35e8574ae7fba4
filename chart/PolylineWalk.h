// The way from a point list to the painter: which points of a list can show, and the walk that
// clips each piece to the world and hands the pixels to a polyline sink.
#pragma once

#include <QPointF>
#include <cstddef>
#include <utility>
#include <vector>

#include "LineClip.h"
#include "PointList.h"
#include "PolylineSink.h"
#include "WorldMapping.h"

// The nearest device pixel of a logical position: the painter then lights exactly the pixels of
// the ends, where a half-pixel position would leave the choice to its rounding. Only for positions
// within a million pixels of the chart, which clipping guarantees.
inline double SnappedCoordinate(double logical, double ratio) {
  constexpr double kOffset = 1 << 20;  // truncation rounds down for positive values only
  const double device = static_cast<double>(static_cast<long>(logical * ratio + 0.5 + kOffset));
  return ratio == 1.0 ? device - kOffset : (device - kOffset) / ratio;
}

inline QPointF SnappedPixel(const TWorldMapping& m, double x, double y, double ratio) {
  return QPointF(SnappedCoordinate(m.XToPixel(x), ratio), SnappedCoordinate(m.YToPixel(y), ratio));
}

// Hands the snapped pixel of the world point (x, y) to the sink.
inline void MoveSinkTo(TPolylineSink& sink, const TWorldMapping& m, double x, double y,
                       double ratio) {
  sink.MoveTo(SnappedCoordinate(m.XToPixel(x), ratio), SnappedCoordinate(m.YToPixel(y), ratio));
}
inline void LineSinkTo(TPolylineSink& sink, const TWorldMapping& m, double x, double y,
                       double ratio) {
  sink.LineTo(SnappedCoordinate(m.XToPixel(x), ratio), SnappedCoordinate(m.YToPixel(y), ratio));
}

using TIndexRange = std::pair<std::size_t, std::size_t>;  // [first, last)

// The index ranges, in order, of the points that can show between xMin and xMax. In each stretch
// where x only grows these are the points inside plus one on each side, found by bisection,
// together with the pieces that join one stretch to the next; a list of unknown order is one
// range of all its points.
std::vector<TIndexRange> VisibleRanges(const TFloatPointlist& list, double xMin, double xMax);

// Feeds the polyline through points [first, last) to the sink, each piece clipped to the
// rectangle; pieces outside it or with a NaN end break the line.
void WalkPolyline(const TFloatPointlist& list, std::size_t first, std::size_t last,
                  const TClipRect& clip, const TWorldMapping& mapping, double ratio,
                  TPolylineSink& sink);
