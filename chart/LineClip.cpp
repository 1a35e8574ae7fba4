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

}  // namespace

bool ClipSegment(const TClipRect& rect, TLineSegment& s) {
  if (std::isnan(s.x1) || std::isnan(s.y1) || std::isnan(s.x2) || std::isnan(s.y2)) return false;
  const bool firstInside = InsideClipRect(rect, s.x1, s.y1);
  const bool secondInside = InsideClipRect(rect, s.x2, s.y2);
  if (firstInside && secondInside) return true;

  const long double x1 = Finite(s.x1), y1 = Finite(s.y1);
  const long double dx = Finite(s.x2) - x1, dy = Finite(s.y2) - y1;
  long double t0 = 0, t1 = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x1 - rect.xMin, rect.xMax - x1, y1 - rect.yMin, rect.yMax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const long double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  auto at = [&](long double t, double& x, double& y) {
    x = static_cast<double>(std::clamp(x1 + t * dx, rect.xMin, rect.xMax));
    y = static_cast<double>(std::clamp(y1 + t * dy, rect.yMin, rect.yMax));
  };
  TLineSegment clipped = s;
  if (!firstInside) at(t0, clipped.x1, clipped.y1);
  if (!secondInside) at(t1, clipped.x2, clipped.y2);
  s = clipped;
  return true;
}
