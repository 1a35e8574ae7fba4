#include "PartingMarkerView.h"

#include <QPaintEvent>
#include <QPainter>

#include "MathImage.h"
#include "PartingMarker.h"
#include "PlotMarker.h"

TPartingMarkerView::TPartingMarkerView(TMathImage& chart, const TPartingMarker& marker)
    : TChartOverlay(chart, QStringLiteral("PartingMarker")), FMarker(marker) {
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

void TPartingMarkerView::paintEvent(QPaintEvent*) {
  if (!FStep) return;
  QPainter painter(this);
  ClipToPlot(painter);
  PaintPlotMarker(painter, FChart.Mapping(), *FStep, QPen(kColour, 1, Qt::DashLine), Label(*FStep));
}
