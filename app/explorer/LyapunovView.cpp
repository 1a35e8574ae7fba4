/*
 * Keeps one λ per sweep column and draws them as a curve over the parameter's range. Reset must
 * come first for each sweep: it sizes the array and fills it with NaN, the mark for a column
 * without a value. AddColumns then stores results by column index, so batches may arrive in any
 * order, refits the vertical range and asks for a repaint.
 */
#include "LyapunovView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "PlotFrame.h"
#include "PlotMarker.h"

namespace {

// λ of a superstable orbit is -infinity and of a nearly superstable one very negative: below this
// the curve runs along the plot's bottom edge instead of squeezing everything else flat.
constexpr double kLowest = -3.0;

}  // namespace

TLyapunovView::TLyapunovView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kLeastSize);
}

void TLyapunovView::Reset(const TSweep& sweep) {
  FSweep = sweep;
  FLambda.assign(std::max(sweep.count, 0), std::numeric_limits<double>::quiet_NaN());
  FY1 = -1;
  FY2 = 1;
  update();
}

void TLyapunovView::AddColumns(const std::vector<TSweepColumn>& columns) {
  for (const TSweepColumn& column : columns) {
    if (column.column < 0 || column.column >= static_cast<int>(FLambda.size())) continue;
    double lambda = std::numeric_limits<double>::quiet_NaN();
    switch (column.lyapunov.kind) {
      case TLyapunovKind::Number:
        lambda = column.lyapunov.value;
        break;
      case TLyapunovKind::MinusInfinity:
        lambda = -std::numeric_limits<double>::infinity();
        break;
      case TLyapunovKind::Fault:
      case TLyapunovKind::Escape:
        break;
    }
    FLambda[column.column] = lambda;
  }
  FitRange();
  update();
}

// Starting from -0.5..0.5 keeps the zero line in view even when no column has a finite λ. With
// values from -5 to 0.7, lo is raised to -3, the pad is 0.05 * 3.7 = 0.185, and the axis runs from
// -3.185 to 0.885.
void TLyapunovView::FitRange() {
  double lo = -0.5, hi = 0.5;
  for (double l : FLambda) {
    if (!std::isfinite(l)) continue;
    lo = std::min(lo, l);
    hi = std::max(hi, l);
  }
  lo = std::max(lo, kLowest);
  const double pad = 0.05 * (hi - lo);
  FY1 = lo - pad;
  FY2 = hi + pad;
}

void TLyapunovView::SetMarker(double p) {
  FMarker = p;
  update();
}

void TLyapunovView::SetLetter(const QString& letter) {
  FLetter = letter;
  update();
}

void TLyapunovView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FSweep.count <= 0) {  // no letter to sweep: nothing to show, not even axes
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const TWorldMapping m = PlotMapping(size(), FSweep.from, FSweep.to, FY1, FY2);
  DrawPlotFrame(painter, m, size(), FLetter, QStringLiteral("λ"), true, FTexts);

  const double zero = m.YToPixel(0);
  const double bottom = m.YToPixel(FY1);
  QPainterPath curve;
  bool open = false;
  painter.setPen(QPen(QColor(230, 150, 150), 1));
  for (int c = 0; c < static_cast<int>(FLambda.size()); ++c) {
    const double l = FLambda[c];
    if (std::isnan(l)) {
      // Breaks the curve, so that no line bridges columns without a value.
      open = false;
      continue;
    }
    const double x = m.XToPixel(SweepValue(FSweep, c));
    // -infinity has no pixel, so it is drawn on the bottom edge, as is a finite λ below the axis.
    const double y = l < FY1 ? bottom : m.YToPixel(l);
    if (l > 0) painter.drawLine(QPointF(x, zero), QPointF(x, y));
    if (open) {
      curve.lineTo(x, y);
    } else {
      curve.moveTo(x, y);
      open = true;
    }
  }
  // Stroked after the loop so that the curve lies over the fill lines.
  painter.setPen(QPen(QColor(0, 0, 0), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);

  PaintPlotMarker(painter, m, FMarker, QPen(kMarkerColour, 1));
}
