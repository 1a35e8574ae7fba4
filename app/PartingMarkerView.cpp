/*
 * Draws one dashed, labelled vertical line over the chart while leaving the chart's own picture
 * alone. SetStep stores the step and shows or hides the overlay, the event filter keeps it as
 * large as the chart, and paintEvent works out the pixel column afresh from the chart's mapping,
 * so no stored position can go stale.
 */
#include "PartingMarkerView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "MathImage.h"

TPartingMarkerView::TPartingMarkerView(TMathImage& chart) : QWidget(&chart), FChart(chart) {
  setObjectName(QStringLiteral("PartingMarker"));
  // The chart's own pointer handling (pan, readout, menu) must not notice the overlay.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
  hide();
}

void TPartingMarkerView::SetStep(std::optional<std::int32_t> step) {
  if (step == FStep) return;
  FStep = step;
  setVisible(FStep.has_value());
  update();
}

bool TPartingMarkerView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  // False passes the event on, so the chart still handles its own resize.
  return false;
}

void TPartingMarkerView::paintEvent(QPaintEvent*) {
  if (!FStep) return;
  const TWorldMapping& m = FChart.Mapping();
  const double px = m.XToPixel(*FStep);
  // The range test is negated so that a NaN pixel fails it too and never reaches lround.
  if (!(px >= m.PlotLeft() && px <= m.PlotRight())) return;
  const int x = static_cast<int>(std::lround(px));
  QPainter painter(this);
  painter.setClipRect(FChart.PlotArea());
  painter.setPen(QPen(kColour, 1, Qt::DashLine));
  painter.drawLine(x, m.PlotTop(), x, m.PlotBottom());
  painter.setFont(FChart.Font());
  const QString label = Label(*FStep);
  const QFontMetrics metrics(painter.font());
  const int width = metrics.horizontalAdvance(label);
  // Right of the line, or left of it where the plot area ends too soon.
  const int left = x + 3 + width <= m.PlotRight() ? x + 3 : x - 3 - width;
  painter.drawText(left, m.PlotTop() + metrics.ascent() + 1, label);
}
