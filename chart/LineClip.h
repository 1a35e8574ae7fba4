// Clipping of a line segment to a rectangle, safe for any double coordinates.
#pragma once

struct TLineSegment {
  double x1, y1, x2, y2;
};

struct TClipRect {
  long double xMin, yMin, xMax, yMax;
};

// Cuts the segment down to the part inside the closed rectangle and answers whether any part is
// left. An end point inside stays exactly as it was. Infinite coordinates count as the largest
// finite ones; a NaN coordinate leaves nothing. The arithmetic is done in long double so that the
// differences of far-apart doubles (1e300 and -1e300) cannot overflow.
bool ClipSegment(const TClipRect& rect, TLineSegment& segment);

inline bool InsideClipRect(const TClipRect& rect, double x, double y) {
  return x >= rect.xMin && x <= rect.xMax && y >= rect.yMin && y <= rect.yMax;
}
