// TFloatPointlist: a growable list of (x, y) points of doubles, drawn by TMathImage.
#pragma once

#include <cstddef>
#include <vector>

struct TFloatPoint {
  double x;
  double y;
};

class TFloatPointlist {
 public:
  TFloatPointlist() = default;

  void AddPoint(double x, double y);

  std::size_t Count() const { return FPoints.size(); }
  bool IsEmpty() const { return FPoints.empty(); }
  const TFloatPoint& operator[](std::size_t i) const { return FPoints[i]; }
  const std::vector<TFloatPoint>& Points() const { return FPoints; }

  // True while every x is at least the x before it (and none is NaN). A chart then finds the
  // points of a world x range by bisection instead of walking the whole list.
  bool XAscending() const { return FXAscending; }

 private:
  std::vector<TFloatPoint> FPoints;
  bool FXAscending = true;
};
