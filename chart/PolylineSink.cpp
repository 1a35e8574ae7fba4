/*
 * Thins a polyline to at most four points per stay in a pixel column. The first joins the run at
 * once. The extremes and the last wait until a new column or a flush closes it.
 */
#include "PolylineSink.h"

#include <algorithm>

TPolylineSink::TPolylineSink(QPainter& painter, double devicePixelRatio)
    : FPainter(painter), FRatio(devicePixelRatio) {}

void TPolylineSink::MoveTo(double x, double y) {
  Flush();
  FColumn = ColumnOf(x);
  FFirst = FLow = FHigh = FLast = {x, y, 0};
  FCount = 1;
  FRun.emplace_back(x, y);
}

void TPolylineSink::LineToNewColumn(double x, double y) {
  if (FCount == 0) {
    MoveTo(x, y);
    return;
  }
  CloseColumn();
  FColumn = ColumnOf(x);
  FFirst = FLow = FHigh = FLast = {x, y, FCount};
  FRun.emplace_back(x, y);
  ++FCount;
}

// The column's first point is already in the run; adds its extremes and its last point in the
// order they came.
void TPolylineSink::CloseColumn() {
  TColumnPoint rest[3] = {FLow, FHigh, FLast};
  std::sort(std::begin(rest), std::end(rest),
            [](const TColumnPoint& a, const TColumnPoint& b) { return a.index < b.index; });
  long added = FFirst.index;
  for (const TColumnPoint& c : rest) {
    // One point can fill several roles; sorting puts equal indexes side by side, so a single-point
    // column adds nothing more here.
    if (c.index == added) continue;
    FRun.emplace_back(c.x, c.y);
    added = c.index;
  }
}

void TPolylineSink::Flush() {
  if (FCount > 0) CloseColumn();
  // A run of one point draws nothing.
  if (FRun.size() >= 2) FPainter.drawPolyline(FRun.data(), static_cast<int>(FRun.size()));
  FRun.clear();
  FCount = 0;
}
