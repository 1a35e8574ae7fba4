/*
 * Appends points and notes each index where x drops below its predecessor, giving up on those
 * notes for good after a NaN x or too many runs.
 */
#include "PointList.h"

#include <cmath>

void TFloatPointlist::AddPoint(double x, double y) {
  if (FRunsKnown) {
    if (std::isnan(x)) {
      FRunsKnown = false;
      FRunStarts.clear();
    } else if (!FPoints.empty() && x < FPoints.back().x) {
      // The first run has no entry, hence the + 1.
      if (FRunStarts.size() + 1 >= kMaxRuns) {
        FRunsKnown = false;
        FRunStarts.clear();
      } else {
        FRunStarts.push_back(FPoints.size());
      }
    }
  }
  FPoints.push_back({x, y});
}
