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

  void MoveTo(QPointF p);  // starts a new run
  void LineTo(QPointF p);
  void Flush();  // draws the run collected so far

 private:
  struct TColumnPoint {
    QPointF point;
    long index;
  };
  void CloseColumn();
  long ColumnOf(QPointF p) const;

  QPainter& FPainter;
  double FRatio;
  std::vector<QPointF> FRun;
  long FColumn = 0;
  long FCount = 0;  // points received since MoveTo
  TColumnPoint FFirst{}, FLow{}, FHigh{}, FLast{};
};
