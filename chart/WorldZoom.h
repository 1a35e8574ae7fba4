// The world rectangles the user asks for with the pointer and the chart's menu: the whole series
// of a run, and a zoom about the point under the pointer. Plain arithmetic, no window.
#pragma once

#include <optional>
#include <span>

#include "PointList.h"

struct TWorldRect {
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  bool operator==(const TWorldRect&) const = default;
};

// The rectangle that shows every point of the lists: n from the first step to the last, exactly,
// and the values' range with a margin of kSeriesMargin of it above and below (a constant series
// gets half a unit each way). Points with a NaN or infinite coordinate are left out; lists with
// no usable point give nothing.
inline constexpr double kSeriesMargin = 0.05;
std::optional<TWorldRect> SeriesRect(std::span<const TFloatPointlist* const> lists);

enum class TZoomAxis { N, Value };

// The rectangle zoomed along one axis by `factor` (below 1 zooms in) about the world coordinate
// `anchor`, which keeps its place on that axis; the other axis is kept. Zooming in below the
// axis' smallest width, or out beyond what the chart can map, is refused (nothing).
std::optional<TWorldRect> ZoomAbout(const TWorldRect& rect, TZoomAxis axis, double anchor,
                                    double factor);

// The zoom factor of a wheel turned by `angleDelta` eighths of a degree (120 to a notch): each
// notch away from the user zooms in by a fifth, each notch towards the user zooms out as much.
double WheelZoomFactor(int angleDelta);

// The narrowest widths a zoom goes down to: two steps along n (a piece of the polyline still
// shows its slope), and along the values a few units of a double's precision at 1.
inline constexpr double kMinNWidth = 2.0;
inline constexpr double kMinValueHeight = 1e-12;
