/*
 * Keeps one optional step in line with the run's marker and offers it to the shared markers view
 * as a line to draw. Changes go through SetStep, which stores the step, shows or hides the widget
 * and notifies that view. A run's start empties the step, and later step reports fill it.
 */
#include "PartingMarkerView.h"

#include <QEvent>

#include "ChartMarkersView.h"
#include "MathImage.h"
#include "PartingMarker.h"

TPartingMarkerView::TPartingMarkerView(TMathImage& chart, const TPartingMarker& marker)
    : QWidget(&chart), FChart(chart), FMarker(marker) {
  setObjectName(QStringLiteral("PartingMarker"));
  // The chart's own pointer handling (pan, readout, menu) must not notice the overlay.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
  hide();
  FMarkers = &TChartMarkersView::Of(chart);
  FMarkers->SetSource(this, [this]() -> std::vector<TPlotMarker> {
    if (!FStep) return {};
    return {{static_cast<double>(*FStep), QPen(kColour, 1, Qt::DashLine), Label(*FStep)}};
  });
}

TPartingMarkerView::~TPartingMarkerView() {
  // The source captures this object, so it is withdrawn here, unless the markers view went first
  // and the QPointer is null.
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
  // Once a step is marked, later reports leave it alone.
  if (FShown && !FStep && FMarker.Step()) SetStep(FMarker.Step());
}

bool TPartingMarkerView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  return false;
}
