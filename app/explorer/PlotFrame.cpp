#include "PlotFrame.h"

#include <algorithm>

namespace {

// Room for tick numbers such as "-0,25" on the left, the x label on the right, the y label above
// and the tick numbers below.
constexpr TChartMargins kMargins{56, 16, 30, 22};

}  // namespace

TWorldMapping PlotMapping(QSize size, double x1, double x2, double y1, double y2) {
  TWorldMapping mapping;
  mapping.SetWorld(x1, y1, x2, y2);
  const QRect plot = PlotAreaOf(size, kMargins);
  mapping.SetPlotArea(plot.left(), plot.top(), std::max(plot.right(), plot.left() + 1),
                      std::max(plot.bottom(), plot.top() + 1));
  return mapping;
}

QRect PlotRect(const TWorldMapping& m) {
  return QRect(QPoint(m.PlotLeft(), m.PlotTop()), QPoint(m.PlotRight(), m.PlotBottom()));
}

void DrawPlotFrame(QPainter& painter, const TWorldMapping& mapping, QSize size,
                   const QString& xLabel, const QString& yLabel, bool zeroLines,
                   TAxesTextCache& texts) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  DrawAxes(painter, PlainAxesLook(xLabel, yLabel, zeroLines, painter.font()), mapping, size, texts);
  painter.setClipRect(PlotRect(mapping));
}
