/*
 * Keeps a child widget exactly over its chart by following the chart's resize events, lets the
 * pointer through to the chart, and limits a painter to the plot area.
 */
#include "ChartOverlay.h"

#include <QEvent>
#include <QPainter>

#include "MathImage.h"

TChartOverlay::TChartOverlay(TMathImage& chart, const QString& name)
    : QWidget(&chart), FChart(chart) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
}

void TChartOverlay::ClipToPlot(QPainter& painter) const {
  painter.setClipRect(FChart.PlotArea());
  painter.setFont(FChart.Font());
}

bool TChartOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  // The event is only watched; the chart still handles it.
  return false;
}
