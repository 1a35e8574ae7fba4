#include "PointList.h"

#include <cmath>

void TFloatPointlist::AddPoint(double x, double y) {
  if (std::isnan(x) || (!FPoints.empty() && !(x >= FPoints.back().x))) FXAscending = false;
  FPoints.push_back({x, y});
}
