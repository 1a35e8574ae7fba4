#include "PolylineSink.h"

#include <algorithm>
#include <climits>
#include <cmath>

TPolylineSink::TPolylineSink(QPainter& painter, double devicePixelRatio)
    : FPainter(painter), FRatio(devicePixelRatio) {}

long TPolylineSink::ColumnOf(QPointF p) const {
  return static_cast<long>(std::floor(p.x() * FRatio));
}

void TPolylineSink::MoveTo(QPointF p) {
  Flush();
  FColumn = ColumnOf(p);
  FFirst = FLow = FHigh = FLast = {p, 0};
  FCount = 1;
  FRun.push_back(p);
}

void TPolylineSink::LineTo(QPointF p) {
  if (FCount == 0) {
    MoveTo(p);
    return;
  }
  const long column = ColumnOf(p);
  if (column != FColumn) {
    CloseColumn();
    FColumn = column;
    FFirst = FLow = FHigh = FLast = {p, FCount};
    FRun.push_back(p);
  } else {
    FLast = {p, FCount};
    if (p.y() < FLow.point.y()) FLow = FLast;
    if (p.y() > FHigh.point.y()) FHigh = FLast;
  }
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
    if (c.index == added) continue;
    FRun.push_back(c.point);
    added = c.index;
  }
}

void TPolylineSink::Flush() {
  if (FCount > 0) CloseColumn();
  if (FRun.size() >= 2) FPainter.drawPolyline(FRun.data(), static_cast<int>(FRun.size()));
  FRun.clear();
  FCount = 0;
}
