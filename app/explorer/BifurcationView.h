// The bifurcation diagram: for each column of a parameter sweep the values its orbit keeps coming
// back to, as translucent dots, so that the dots are dark where the orbit lingers. A vertical line
// marks the parameter's current value. A click asks for a value; a box dragged with the mouse asks
// to zoom into it.
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "ChartAxes.h"
#include "SweepRunner.h"

class TBifurcationView : public QWidget {
  Q_OBJECT

 public:
  // The least size at which the diagram still reads in a window of its own.
  static constexpr QSize kLeastSize{300, 200};

  explicit TBifurcationView(QWidget* parent = nullptr);

  // A new sweep over p1..p2 (x from y1 to y2): the dots of the last one go.
  void Reset(const TSweep& sweep, double y1, double y2);
  // Columns that arrived; one that arrived before is replaced.
  void AddColumns(const std::vector<TSweepColumn>& columns);
  void SetMarker(double p);
  void SetLetter(const QString& letter);
  // A word written across the plot in place of dots, such as "escapa" where no orbit of the
  // range stays bounded; empty for none.
  void SetNote(const QString& note);
  const QString& Note() const { return FNote; }

  const TSweep& Sweep() const { return FSweep; }
  // The values of each column that has arrived, indexed by column.
  const std::vector<std::vector<double>>& Columns() const { return FColumns; }
  double Y1() const { return FY1; }
  double Y2() const { return FY2; }
  int ColumnsWithDots() const;
  // Where a parameter value and an orbit value lie in the widget, and back.
  QPointF ToPixel(double p, double x) const;
  double PixelToP(double px) const;
  double PixelToY(double py) const;
  QRect PlotArea() const;

  // Opacity of one dot: each further dot on a pixel darkens it by this fraction of what is left.
  static constexpr double kDotAlpha = 0.3;

 signals:
  void ValueClicked(double p);
  void BoxChosen(double p1, double p2, double y1, double y2);
  // The plot area has a new size.
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TWorldMapping Mapping() const;
  // The pixel column of the plot area a sweep column falls on, under the view's mapping `m`.
  int PixelColumn(const TWorldMapping& m, int column) const;
  void Accumulate(const TWorldMapping& m, int column, const std::vector<double>& values);
  void Rebuild();

  TSweep FSweep{'R', 0.0, 1.0, 0};  // no columns: a blank plot
  double FY1 = 0, FY2 = 1;
  double FMarker = 0;
  QString FLetter = QStringLiteral("R");
  QString FNote;
  std::vector<std::vector<double>> FColumns;  // indexed by column; what arrived
  std::vector<std::uint16_t> FHits;           // per pixel of the plot area
  QSize FHitsSize;
  QImage FDots;
  bool FDotsStale = true;
  TAxesTextCache FTexts;
  bool FDragging = false;
  QPoint FDragFrom, FDragTo;
};
