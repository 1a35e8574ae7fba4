#include "ChartAxes.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTickLength = 4;
constexpr int kArrowLength = 7;
constexpr int kNumberGap = 4;  // least room between two neighbouring tick numbers

double MaxTextWidth(const QFontMetricsF& fm, const TTickSpacing& ticks) {
  double widest = 0;
  for (double v : ticks.Values())
    widest = std::max(widest, fm.horizontalAdvance(TickText(v, ticks.Decimals())));
  return widest;
}

TTickSpacing YTicks(const QFontMetricsF& fm, const TWorldMapping& m) {
  const int height = m.PlotBottom() - m.PlotTop();
  return TTickSpacing(m.WorldY1(), m.WorldY1() + m.WorldYW(), height, fm.height() * 1.5);
}

// Numbers wider than the first guess of the gap get a wider gap, so that they never touch.
TTickSpacing XTicks(const QFontMetricsF& fm, const TWorldMapping& m) {
  const int width = m.PlotRight() - m.PlotLeft();
  const double lo = m.WorldX1(), hi = m.WorldX1() + m.WorldXW();
  double gap = 40;
  TTickSpacing ticks(lo, hi, width, gap);
  const double needed = MaxTextWidth(fm, ticks) + 3 * kNumberGap;
  if (needed > gap) ticks = TTickSpacing(lo, hi, width, needed);
  return ticks;
}

QRectF LabelRect(const QFontMetricsF& fm, const QString& text, QSize size, bool bottomRight) {
  const double w = fm.horizontalAdvance(text), h = fm.height();
  if (bottomRight) return QRectF(size.width() - 2 - w, size.height() - h, w, h);
  return QRectF(2, 0, w, h);
}

void DrawArrowhead(QPainter& p, const QPolygon& head, const QColor& color) {
  p.setBrush(color);
  p.drawPolygon(head);
}

}  // namespace

QString TickText(double value, int decimals) {
  if (decimals < 0) return QLocale().toString(value, 'g', 6);
  return QLocale().toString(value, 'f', decimals);
}

QRect PlotAreaOf(QSize size, const TChartMargins& margins) {
  return QRect(QPoint(margins.left, margins.top),
               QPoint(size.width() - 1 - margins.right, size.height() - 1 - margins.bottom));
}

TChartMargins AxesMargins(QPainter& painter, const TAxesLook& look, const TWorldMapping& mapping,
                          QSize size) {
  painter.setFont(look.font);
  const QFontMetricsF fm = painter.fontMetrics();
  const double h = fm.height();
  TChartMargins margins;
  margins.top = static_cast<int>(std::ceil(look.yLabel.isEmpty() ? h / 2 + 3 : h * 1.5 + 2));
  margins.bottom = kTickLength + 3 + static_cast<int>(std::ceil(h));
  margins.right = static_cast<int>(std::ceil(fm.horizontalAdvance(look.xLabel) +
                                             fm.horizontalAdvance(QStringLiteral("0000")) / 2)) +
                  4;
  if (look.arrows) {
    margins.top = std::max(margins.top, kArrowLength + 2);
    margins.right = std::max(margins.right, kArrowLength + 2);
  }

  TWorldMapping probe = mapping;
  probe.SetPlotArea(0, margins.top, size.width() - 1, size.height() - 1 - margins.bottom);
  const TTickSpacing yTicks = YTicks(fm, probe);
  margins.left = kTickLength + 5 + static_cast<int>(std::ceil(MaxTextWidth(fm, yTicks)));
  return margins;
}

void DrawAxes(QPainter& p, const TAxesLook& look, const TWorldMapping& m, QSize size) {
  p.setClipping(false);
  p.setFont(look.font);
  const QFontMetricsF fm = p.fontMetrics();
  const int left = m.PlotLeft(), top = m.PlotTop(), right = m.PlotRight(), bottom = m.PlotBottom();
  const int axisX = left - 1, axisY = bottom + 1;

  p.setPen(QPen(look.axesColor, 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(axisX, top, axisX, axisY);
  p.drawLine(axisX, axisY, right, axisY);
  if (look.arrows) {
    p.drawLine(right, axisY, right + kArrowLength, axisY);
    p.drawLine(axisX, top, axisX, top - kArrowLength);
    DrawArrowhead(p,
                  QPolygon({QPoint(right + kArrowLength, axisY), QPoint(right + 2, axisY - 3),
                            QPoint(right + 2, axisY + 3)}),
                  look.axesColor);
    DrawArrowhead(p,
                  QPolygon({QPoint(axisX, top - kArrowLength), QPoint(axisX - 3, top - 2),
                            QPoint(axisX + 3, top - 2)}),
                  look.axesColor);
    p.setBrush(Qt::NoBrush);
  }

  const QRectF xLabelRect = LabelRect(fm, look.xLabel, size, true);
  const QRectF yLabelRect = LabelRect(fm, look.yLabel, size, false);
  const double h = fm.height();

  const TTickSpacing xTicks = XTicks(fm, m);
  QRectF previous;
  for (double v : xTicks.Values()) {
    const int col = std::clamp(static_cast<int>(std::lround(m.XToPixel(v))), left, right);
    p.drawLine(col, axisY + 1, col, axisY + kTickLength);
    const QString text = TickText(v, xTicks.Decimals());
    const double w = fm.horizontalAdvance(text);
    const QRectF box(col - w / 2, axisY + kTickLength + 2, w, h);
    if (box.left() < 0 || box.right() > size.width()) continue;
    if (box.intersects(xLabelRect.adjusted(-kNumberGap, 0, 0, 0))) continue;
    if (!previous.isNull() && box.left() < previous.right() + kNumberGap) continue;
    p.drawText(box, Qt::AlignCenter, text);
    previous = box;
  }

  const TTickSpacing yTicks = YTicks(fm, m);
  previous = QRectF();
  for (double v : yTicks.Values()) {
    const int row = std::clamp(static_cast<int>(std::lround(m.YToPixel(v))), top, bottom);
    p.drawLine(axisX - kTickLength, row, axisX - 1, row);
    const QString text = TickText(v, yTicks.Decimals());
    const double w = fm.horizontalAdvance(text);
    const QRectF box(axisX - kTickLength - 2 - w, row - h / 2, w, h);
    if (box.top() < 0 || box.bottom() > size.height()) continue;
    if (box.intersects(yLabelRect.adjusted(0, 0, 0, kNumberGap))) continue;
    if (!previous.isNull() && box.bottom() > previous.top() - 1) continue;
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    previous = box;
  }

  p.setPen(look.fontColor);
  if (!look.xLabel.isEmpty()) p.drawText(xLabelRect, Qt::AlignRight | Qt::AlignBottom, look.xLabel);
  if (!look.yLabel.isEmpty()) p.drawText(yLabelRect, Qt::AlignLeft | Qt::AlignTop, look.yLabel);

  if (look.zeroLines) {
    p.setClipRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    p.setPen(QPen(look.zeroLinesColor, 1));
    const double x2 = m.WorldX1() + m.WorldXW(), y2 = m.WorldY1() + m.WorldYW();
    if (m.WorldX1() <= 0 && 0 <= x2) {
      const int col = static_cast<int>(std::lround(m.XToPixel(0)));
      p.drawLine(col, top, col, bottom);
    }
    if (m.WorldY1() <= 0 && 0 <= y2) {
      const int row = static_cast<int>(std::lround(m.YToPixel(0)));
      p.drawLine(left, row, right, row);
    }
  }
}
