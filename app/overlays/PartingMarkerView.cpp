#include "PartingMarkerView.h"

#include <QEvent>

#include "ChartMarkersView.h"
#include "MathImage.h"
#include "PartingMarker.h"

TPartingMarkerView::TPartingMarkerView(TMathImage& chart, const TPartingMarker& marker)
    : TChartOverlay(chart, QStringLiteral("PartingMarker")), FMarker(marker) {
  hide();
  FMarkers = &TChartMarkersView::Of(chart);
  FMarkers->SetSource(this, [this]() -> std::vector<TPlotMarker> {
    if (!FStep) return {};
    return {{static_cast<double>(*FStep), QPen(kColour, 1, Qt::DashLine), Label(*FStep)}};
  });
}

TPartingMarkerView::~TPartingMarkerView() {
  if (FMarkers) FMarkers->SetSource(this, nullptr);
}

void TPartingMarkerView::SetStep(std::optional<std::int32_t> step) {
  if (step == FStep) return;
  FStep = step;
  setVisible(FStep.has_value());
  if (FMarkers) FMarkers->Changed();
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
