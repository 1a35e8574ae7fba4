#include "PrecisionShadowView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "MathImage.h"
#include "Orbits.h"
#include "PlotMarker.h"
#include "SeparationTexts.h"

TPrecisionShadowView::TPrecisionShadowView(TMathImage& chart, TShadowInputs inputs)
    : QWidget(&chart), FChart(chart), FInputs(std::move(inputs)) {
  setObjectName(QStringLiteral("PrecisionShadow"));
  // The chart's own pointer handling (pan, readout, menu) must not notice the overlay.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
  hide();
}

QString TPrecisionShadowView::Label(std::int32_t step) {
  return RoundOffLabel(step);
}

void TPrecisionShadowView::SetOn(bool on) {
  FOn = on;
  if (!on) {
    FShadows.Stop();
    FDepartures = {};
    hide();
  }
}

std::optional<std::int32_t> TPrecisionShadowView::Departure(int orbit) const {
  return FDepartures[static_cast<std::size_t>(orbit)];
}

void TPrecisionShadowView::RunStarted(const TRunSetup& setup) {
  FDepartures = {};
  hide();
  FShadows.Stop();
  if (!FOn) return;
  FDepth = setup.depth;
  std::array<TWrittenNumber, kOrbits> starts;
  for (int i = 0; i < kOrbits; ++i) {
    starts[i] = {setup.starts[i], FInputs.startText(i).trimmed().toStdString()};
  }
  FShadows.Start(FInputs.formula(), FInputs.typedParams(), starts);
}

void TPrecisionShadowView::RunStep(const TRunStepReport& step) {
  if (!FShadows.Active() || step.depth != FDepth) return;
  const std::array<bool, kOrbits> departed =
      FShadows.Step(FInputs.formula(), step.n, step.x, step.drawn);
  bool any = false;
  for (int i = 0; i < kOrbits; ++i) {
    if (!departed[i]) continue;
    FDepartures[i] = step.n;
    any = true;
  }
  if (any) {
    show();
    update();
  }
}

bool TPrecisionShadowView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  return false;
}

void TPrecisionShadowView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(FChart.PlotArea());
  painter.setFont(FChart.Font());
  for (int i = 0; i < kOrbits; ++i) {
    const std::optional<std::int32_t>& n = FDepartures[i];
    if (!n || !FInputs.orbitOn(i)) continue;
    // A line of its own for each orbit's label, below the parting marker's: orbits often leave
    // their shadows a step or two apart.
    PaintPlotMarker(painter, FChart.Mapping(), *n, QPen(OrbitColour(i), 1, Qt::DashLine), Label(*n),
                    i + 1);
  }
}
