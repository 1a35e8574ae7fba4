// "Sombra de precisión" on the chart: each orbit of a run is iterated a second time in high
// precision (RunShadows.h), from its start value, the formula's numbers and the typed parameter
// values as written, with the run's resets; the first step where an orbit's double value lies more
// than 0.01 from its shadow is marked by a dashed line in the orbit's colour, labelled "n = 49:
// redondeo", as soon as it happens. When the run ends, an orbit (without resets) whose double
// values and true values then go round the same cycle says so: "n = 64: redondeo; mesmo ciclo de
// período 3, noutra fase" (CycleCause). The lines are drawn with the chart's other marked steps by
// TChartMarkersView; the widget itself is visible exactly while a departure is marked.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ChartOverlay.h"
#include "PlotMarker.h"
#include "PreciseFormula.h"
#include "RunObserver.h"
#include "RunShadows.h"
#include "SeparationTexts.h"

// The precision library cannot see the run's orbit count; this is where the two meet.
static_assert(TRunShadows::kOrbits == kOrbits, "one precision shadow for each orbit of the run");

class TChartMarkersView;

class TMathImage;

// What the shadow reads of its window when a run starts, and which orbits are switched on.
struct TShadowInputs {
  std::function<const TTBaum&()> formula;       // the formula the run evaluates
  std::function<QString(int orbit)> startText;  // the start value as typed
  std::function<std::vector<TTypedParam>()> typedParams;
  std::function<bool(int orbit)> orbitOn;
};

class TPrecisionShadowView : public TChartOverlay, public TRunObserver {
  Q_OBJECT

 public:
  TPrecisionShadowView(TMathImage& chart, TShadowInputs inputs);
  ~TPrecisionShadowView() override;

  // Whether runs are shadowed; switched off, the shadows of a run in progress end and the lines go.
  void SetOn(bool on);
  bool On() const { return FOn; }

  void RunStarted(const TRunSetup& setup) override;
  void RunStep(const TRunStepReport& step) override;
  void RunEnded(const TRunEnd& end) override;
  void RunCleared() override;

  // The shadows of the last run shadowed: |double - shadow| per step of each orbit, for as long as
  // it followed, and each one's departure.
  const TRunShadows& Shadows() const { return FShadows; }
  // The step marked for the orbit (switched on or not), if its shadow departed.
  std::optional<std::int32_t> Departure(int orbit) const;
  // The same with how the two orbits ended, once the run has ended.
  const std::optional<TRoundOff>& RoundOff(int orbit) const { return FDepartures[orbit]; }

  static QString Label(std::int32_t step) { return RoundOffLabel({step}); }

  // The longest run whose ends are compared: the comparison iterates two high-precision orbits
  // on the window's thread when the run ends, so a longer run is compared over its first this many
  // steps.
  static constexpr std::int32_t kMaxComparedSteps = 20000;

 private:
  std::vector<TPlotMarker> Markers() const;

  QPointer<TChartMarkersView> FMarkers;
  TShadowInputs FInputs;
  bool FOn = false;
  int FDepth = 0;  // the depth of the run shadowed; the steps of other runs are not its
  TRunShadows FShadows;
  TPerOrbit<std::optional<TRoundOff>> FDepartures;
  TPerOrbit<TWrittenNumber> FStarts;
  TPerOrbit<bool> FReset{};  // the run replaced a value of the orbit
};
