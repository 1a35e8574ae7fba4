#include "WorldZoom.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Wider rectangles overflow the chart's mapping; TWorldMapping refuses them too.
constexpr double kMaxExtent = DBL_MAX / 64;

bool Usable(double lo, double hi, double minWidth) {
  return std::isfinite(lo) && std::isfinite(hi) && hi - lo >= minWidth && hi - lo <= kMaxExtent;
}

}  // namespace

std::optional<TWorldRect> SeriesRect(std::span<const TFloatPointlist* const> lists) {
  double nMin = std::numeric_limits<double>::infinity(), nMax = -nMin;
  double vMin = nMin, vMax = -nMin;
  for (const TFloatPointlist* list : lists) {
    for (const TFloatPoint& p : list->Points()) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      nMin = std::min(nMin, p.x);
      nMax = std::max(nMax, p.x);
      vMin = std::min(vMin, p.y);
      vMax = std::max(vMax, p.y);
    }
  }
  if (!(nMin <= nMax)) return std::nullopt;
  // A run of no steps has only its starting points: one step's width shows them.
  if (nMax == nMin) nMax = nMin + 1;
  double margin = (vMax - vMin) * kSeriesMargin;
  if (!(margin > 0)) margin = 0.5;
  TWorldRect rect{nMin, vMin - margin, nMax, vMax + margin};
  // Values near the largest double leave no room for a margin: the values' own range then.
  if (!Usable(rect.y1, rect.y2, 0)) rect = {nMin, vMin, nMax, vMax};
  if (!Usable(rect.x1, rect.x2, 0) || !Usable(rect.y1, rect.y2, 0) || !(rect.y1 < rect.y2))
    return std::nullopt;
  return rect;
}

std::optional<TWorldRect> ZoomAbout(const TWorldRect& rect, TZoomAxis axis, double anchor,
                                    double factor) {
  if (!std::isfinite(anchor) || !(factor > 0) || !std::isfinite(factor)) return std::nullopt;
  const bool alongN = axis == TZoomAxis::N;
  const double lo = alongN ? rect.x1 : rect.y1;
  const double hi = alongN ? rect.x2 : rect.y2;
  const double newLo = anchor - (anchor - lo) * factor;
  const double newHi = anchor + (hi - anchor) * factor;
  // Zooming out is never refused for being narrow: the empty axes before a run are one step wide.
  const double minWidth = factor < 1 ? (alongN ? kMinNWidth : kMinValueHeight) : 0;
  if (!Usable(newLo, newHi, minWidth) || !(newLo < newHi)) return std::nullopt;
  TWorldRect zoomed = rect;
  (alongN ? zoomed.x1 : zoomed.y1) = newLo;
  (alongN ? zoomed.x2 : zoomed.y2) = newHi;
  return zoomed;
}

double WheelZoomFactor(int angleDelta) {
  return std::pow(0.8, angleDelta / 120.0);
}
