#include "PlotMarker.h"

#include <QFontMetrics>
#include <cmath>

void PaintPlotMarker(QPainter& painter, const TWorldMapping& m, double worldX, const QPen& pen,
                     const QString& label, int labelRow) {
  const double px = m.XToPixel(worldX);
  if (!(px >= m.PlotLeft() && px <= m.PlotRight())) return;
  const int x = static_cast<int>(std::lround(px));
  painter.setPen(pen);
  painter.drawLine(x, m.PlotTop(), x, m.PlotBottom());
  if (label.isEmpty()) return;
  const QFontMetrics metrics(painter.font());
  const int width = metrics.horizontalAdvance(label);
  const int left = x + 3 + width <= m.PlotRight() ? x + 3 : x - 3 - width;
  painter.drawText(left, m.PlotTop() + labelRow * metrics.lineSpacing() + metrics.ascent() + 1,
                   label);
}
