#include "PrecisionShadowView.h"

#include <QEvent>
#include <algorithm>

#include "ChartMarkersView.h"
#include "CycleCause.h"
#include "MathImage.h"
#include "Orbit.h"
#include "Orbits.h"

TPrecisionShadowView::TPrecisionShadowView(TMathImage& chart, TShadowInputs inputs)
    : QWidget(&chart), FChart(chart), FInputs(std::move(inputs)) {
  setObjectName(QStringLiteral("PrecisionShadow"));
  // The chart's own pointer handling (pan, readout, menu) must not notice the overlay.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
  hide();
  FMarkers = &TChartMarkersView::Of(chart);
  FMarkers->SetSource(this, [this] { return Markers(); });
}

TPrecisionShadowView::~TPrecisionShadowView() {
  if (FMarkers) FMarkers->SetSource(this, nullptr);
}

void TPrecisionShadowView::SetOn(bool on) {
  FOn = on;
  if (!on) RunCleared();
}

void TPrecisionShadowView::RunCleared() {
  FShadows.Stop();
  FDepartures = {};
  hide();
  if (FMarkers) FMarkers->Changed();
}

std::optional<std::int32_t> TPrecisionShadowView::Departure(int orbit) const {
  const std::optional<TRoundOff>& r = FDepartures[static_cast<std::size_t>(orbit)];
  return r ? std::optional<std::int32_t>(r->step) : std::nullopt;
}

void TPrecisionShadowView::RunStarted(const TRunSetup& setup) {
  RunCleared();
  if (!FOn) return;
  FDepth = setup.depth;
  FReset = {};
  for (int i = 0; i < kOrbits; ++i) {
    FStarts[i] = {setup.starts[i], FInputs.startText(i).trimmed().toStdString()};
  }
  // The window compiles a new formula text only at the run's first evaluation: the shadows start
  // from the text the run starts with, under the window's angle mode and parameters.
  TFormulaSource source = FormulaSourceOf(FInputs.formula());
  source.text = setup.formula.toStdString();
  TTBaum f;
  CompileFormula(source, f);
  FShadows.Start(f, FInputs.typedParams(), FStarts);
}

void TPrecisionShadowView::RunStep(const TRunStepReport& step) {
  if (!FShadows.Active() || step.depth != FDepth) return;
  const std::array<bool, kOrbits> departed =
      FShadows.Step(FInputs.formula(), step.n, step.x, step.drawn);
  bool any = false;
  for (int i = 0; i < kOrbits; ++i) {
    FReset[i] = FReset[i] || step.reset[i];
    if (!departed[i]) continue;
    FDepartures[i] = TRoundOff{step.n};
    any = true;
  }
  if (any) {
    show();
    if (FMarkers) FMarkers->Changed();
  }
}

void TPrecisionShadowView::RunEnded(const TRunEnd& end) {
  // Only the run shadowed, while its formula is still the one it started with.
  if (!FShadows.Active() || end.depth != FDepth) return;
  const std::int32_t steps = std::min(end.lastStep, kMaxComparedSteps);
  // A copy of the formula: the comparison's evaluations must leave the window's own alone.
  TTBaum f;
  CompileFormula(FormulaSourceOf(FInputs.formula()), f);
  if (!f.IsReady()) return;
  const std::vector<TTypedParam> typed = FInputs.typedParams();
  bool changed = false;
  for (int i = 0; i < kOrbits; ++i) {
    std::optional<TRoundOff>& roundOff = FDepartures[i];
    // The comparison follows the map alone: a reset orbit is not the map's.
    if (!roundOff || FReset[i] || roundOff->step > steps) continue;
    const TCycleCause cause = CycleCause(f, typed, FStarts[i], steps);
    if (cause.verdict != TCycleVerdict::Map || cause.departure != roundOff->step) continue;
    roundOff->cyclePeriod = cause.period;
    roundOff->inPhase = cause.inPhase;
    changed = true;
  }
  if (changed && FMarkers) FMarkers->Changed();
}

bool TPrecisionShadowView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  return false;
}

std::vector<TPlotMarker> TPrecisionShadowView::Markers() const {
  std::vector<TPlotMarker> markers;
  if (isHidden()) return markers;
  for (int i = 0; i < kOrbits; ++i) {
    const std::optional<TRoundOff>& r = FDepartures[i];
    if (!r || !FInputs.orbitOn(i)) continue;
    markers.push_back(
        {static_cast<double>(r->step), QPen(OrbitColour(i), 1, Qt::DashLine), RoundOffLabel(*r)});
  }
  return markers;
}
