#include "PlotFrame.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

namespace {

// Room for the x label on the right, the y label above and the tick numbers below; the left
// margin is PlotLeftMargin().
constexpr TChartMargins kMargins{0, 16, 30, 22};

}  // namespace

int PlotLeftMargin() {
  // The longest tick number of a y axis: ten decimals for a range as narrow as 1e-9 around a
  // value near 1, or a power of ten such as -1e+300. The same in every plot, so that stacked
  // plots keep their columns aligned.
  // Measured once per font: every mapping of a plot asks for it, and shaping the text each time
  // took a third of the window thread's time while a long formula was typed (a relayout maps all
  // 800 columns of the diagram anew).
  static QFont measured;
  static int margin = -1;
  const QFont font = QApplication::font();
  if (margin < 0 || font != measured) {
    measured = font;
    margin = QFontMetrics(font).horizontalAdvance(QStringLiteral("-0,00000000000")) + 8;
  }
  return margin;
}

TWorldMapping PlotMapping(QSize size, double x1, double x2, double y1, double y2) {
  TWorldMapping mapping;
  mapping.SetWorld(x1, y1, x2, y2);
  TChartMargins margins = kMargins;
  margins.left = PlotLeftMargin();
  const QRect plot = PlotAreaOf(size, margins);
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
