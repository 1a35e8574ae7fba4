// Collects the pixel points of a polyline and hands it to a painter in connected runs. Where many
// consecutive points fall into one device pixel column, it keeps only the first, the lowest, the
// highest and the last of them (in their order): a one-pixel line through those covers the same
// pixels of that column as the line through all of them.
#pragma once

#include <QPainter>
#include <QPointF>
#include <vector>

class TPolylineSink {
 public:
  TPolylineSink(QPainter& painter, double devicePixelRatio);
  ~TPolylineSink() { Flush(); }
  TPolylineSink(const TPolylineSink&) = delete;
  TPolylineSink& operator=(const TPolylineSink&) = delete;

  void MoveTo(double x, double y);  // starts a new run
  void LineTo(double x, double y) {
    // The common case of a dense list, kept inline: one more point in the current column.
    if (FCount > 0 && ColumnOf(x) == FColumn) {
      FLast = {x, y, FCount};
      if (y < FLow.y) FLow = FLast;
      if (y > FHigh.y) FHigh = FLast;
      ++FCount;
      return;
    }
    LineToNewColumn(x, y);
  }
  void Flush();  // draws the run collected so far

 private:
  struct TColumnPoint {
    double x, y;
    long index;
  };
  // Points come snapped to the device pixels, so rounding gives their column.
  long ColumnOf(double x) const {
    constexpr long kOffset = 1 << 20;  // truncation rounds down for positive values only
    return static_cast<long>(x * FRatio + 0.5 + kOffset) - kOffset;
  }
  void LineToNewColumn(double x, double y);
  void CloseColumn();

  QPainter& FPainter;
  double FRatio;
  std::vector<QPointF> FRun;
  long FColumn = 0;
  long FCount = 0;  // points received since MoveTo
  TColumnPoint FFirst{}, FLow{}, FHigh{}, FLast{};
};
