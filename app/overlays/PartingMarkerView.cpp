#include "PartingMarkerView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "MathImage.h"
#include "PartingMarker.h"
#include "PlotMarker.h"

TPartingMarkerView::TPartingMarkerView(TMathImage& chart, const TPartingMarker& marker)
    : QWidget(&chart), FChart(chart), FMarker(marker) {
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

void TPartingMarkerView::SetShown(bool on) {
  FShown = on;
  SetStep(on ? FMarker.Step() : std::nullopt);
}

void TPartingMarkerView::RunStarted(const TRunSetup&) {
  SetStep(std::nullopt);
}

void TPartingMarkerView::RunStep(const TRunStepReport&) {
  if (FShown && !FStep && FMarker.Step()) SetStep(FMarker.Step());
}

bool TPartingMarkerView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  return false;
}

void TPartingMarkerView::paintEvent(QPaintEvent*) {
  if (!FStep) return;
  QPainter painter(this);
  painter.setClipRect(FChart.PlotArea());
  painter.setFont(FChart.Font());
  PaintPlotMarker(painter, FChart.Mapping(), *FStep, QPen(kColour, 1, Qt::DashLine), Label(*FStep));
}
