#include "LineClip.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::max_exponent >
                  std::numeric_limits<double>::max_exponent + 1,
              "clipping relies on long double holding the difference of any two doubles");

namespace {

long double Finite(double v) {
  if (std::isinf(v)) return v > 0 ? DBL_MAX : -DBL_MAX;
  return v;
}

struct TPoint {
  long double x, y;
};

// Edges: 0 left (x = xMin), 1 right (x = xMax), 2 bottom (y = yMin), 3 top (y = yMax).
long double EdgeValue(const TClipRect& r, int edge) {
  switch (edge) {
    case 0:
      return r.xMin;
    case 1:
      return r.xMax;
    case 2:
      return r.yMin;
    default:
      return r.yMax;
  }
}

// The point where the line through `from` with direction (dx, dy) meets the edge. The edge's own
// coordinate is exact; the other one is interpolated from `from`, which should be the nearer of
// the known points, since the error of the interpolation grows with the distance to it.
TPoint OnEdge(const TClipRect& r, int edge, TPoint from, long double dx, long double dy) {
  TPoint p;
  if (edge < 2) {
    p.x = EdgeValue(r, edge);
    p.y = std::clamp(from.y + (p.x - from.x) * (dy / dx), r.yMin, r.yMax);
  } else {
    p.y = EdgeValue(r, edge);
    p.x = std::clamp(from.x + (p.y - from.y) * (dx / dy), r.xMin, r.xMax);
  }
  return p;
}

TPoint Nearer(const TClipRect& r, int edge, TPoint a, TPoint b) {
  const long double v = EdgeValue(r, edge);
  const bool vertical = edge < 2;
  const long double da = std::fabs(v - (vertical ? a.x : a.y));
  const long double db = std::fabs(v - (vertical ? b.x : b.y));
  return da <= db ? a : b;
}

}  // namespace

bool ClipSegment(const TClipRect& rect, TLineSegment& s) {
  if (std::isnan(s.x1) || std::isnan(s.y1) || std::isnan(s.x2) || std::isnan(s.y2)) return false;
  const bool firstInside = InsideClipRect(rect, s.x1, s.y1);
  const bool secondInside = InsideClipRect(rect, s.x2, s.y2);
  if (firstInside && secondInside) return true;

  const TPoint a{Finite(s.x1), Finite(s.y1)}, b{Finite(s.x2), Finite(s.y2)};
  const long double dx = b.x - a.x, dy = b.y - a.y;
  // Liang-Barsky: which edges the segment enters and leaves by, if it meets the rectangle at all.
  long double t0 = 0, t1 = 1;
  int entry = -1, exit = -1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {a.x - rect.xMin, rect.xMax - a.x, a.y - rect.yMin, rect.yMax - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const long double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      if (r > t0) t0 = r, entry = i;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r, exit = i;
    }
  }

  TPoint start = a;
  if (!firstInside) {
    if (entry < 0) return false;
    start = OnEdge(rect, entry, Nearer(rect, entry, a, b), dx, dy);
  }
  TPoint end = b;
  if (!secondInside) {
    if (exit < 0) return false;
    end =
        OnEdge(rect, exit, start, dx, dy);  // start lies on the rectangle: the nearest point known
  }
  if (!firstInside) s.x1 = static_cast<double>(start.x), s.y1 = static_cast<double>(start.y);
  if (!secondInside) s.x2 = static_cast<double>(end.x), s.y2 = static_cast<double>(end.y);
  return true;
}
