// What the chart's overlays share: a see-through child of the chart that covers it whole, follows
// its size, lets the pointer through to the chart (pan, readout, menu), and paints from the chart's
// mapping within the plot area whenever the chart paints, so redraws, pans and the run's
// rescaling keep what it shows in place.
#pragma once

#include <QWidget>

class QPainter;
class TMathImage;

class TChartOverlay : public QWidget {
  Q_OBJECT

 public:
  // `name` is the object name that tests and accessibility find it by.
  TChartOverlay(TMathImage& chart, const QString& name);

 protected:
  // Clips the painter to the plot area and gives it the chart's font.
  void ClipToPlot(QPainter& painter) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

  TMathImage& FChart;
};
