// Where one orbit's polyline runs on top of an earlier one's: a later orbit is drawn dashed there,
// so that the earlier stays visible between its dashes. Plain arithmetic, no window.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "PointList.h"

// The piece from (a1 to a2) and the piece from (b1 to b2) over the same steps coincide when both
// ends lie within `tolerance` of each other.
inline bool PiecesCoincide(double a1, double a2, double b1, double b2, double tolerance) {
  return std::fabs(a1 - b1) <= tolerance && std::fabs(a2 - b2) <= tolerance;
}

// A stretch of a polyline: the points [first, last), whose pieces all coincide with an earlier
// polyline or all do not. Neighbouring stretches share their boundary point.
struct TOverlapStretch {
  std::size_t first, last;
  bool shared;
  bool operator==(const TOverlapStretch&) const = default;
};

// Splits the points [first, last) of `later` into stretches. A piece is shared when one of the
// earlier lists has a piece at the same indices over the same steps (the lists of a run grow in
// lock step) that coincides with it within `tolerance`.
std::vector<TOverlapStretch> SplitByOverlap(const TFloatPointlist& later,
                                            std::span<const TFloatPointlist* const> earlier,
                                            std::size_t first, std::size_t last, double tolerance);
