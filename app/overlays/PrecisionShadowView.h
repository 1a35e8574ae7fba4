// "Sombra de precisión" on the chart: each orbit of a run is iterated a second time in high
// precision (RunShadows.h), from its start value, the formula's numbers and the typed parameter
// values as written, with the run's resets; the first step where an orbit's double value lies more
// than 0.01 from its shadow is marked by a dashed line in the orbit's colour, labelled "n = 49:
// redondeo", as soon as it happens. It lies over the chart as a see-through child, painted from the
// chart's mapping, so redraws, pans and the run's rescaling keep the lines in place.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "PreciseFormula.h"
#include "RunObserver.h"
#include "RunShadows.h"

class TMathImage;

// What the shadow reads of its window when a run starts, and which orbits are switched on.
struct TShadowInputs {
  std::function<const TTBaum&()> formula;       // the formula the run evaluates
  std::function<QString(int orbit)> startText;  // the start value as typed
  std::function<std::vector<TTypedParam>()> typedParams;
  std::function<bool(int orbit)> orbitOn;
};

class TPrecisionShadowView : public QWidget, public TRunObserver {
  Q_OBJECT

 public:
  TPrecisionShadowView(TMathImage& chart, TShadowInputs inputs);

  // Whether runs are shadowed; switched off, the shadows of a run in progress end and the lines go.
  void SetOn(bool on);
  bool On() const { return FOn; }

  void RunStarted(const TRunSetup& setup) override;
  void RunStep(const TRunStepReport& step) override;

  // The shadows of the last run shadowed: |double - shadow| per step of each orbit, for as long as
  // it followed, and each one's departure.
  const TRunShadows& Shadows() const { return FShadows; }
  // The step marked for the orbit (switched on or not), if its shadow departed.
  std::optional<std::int32_t> Departure(int orbit) const;

  static QString Label(std::int32_t step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMathImage& FChart;
  TShadowInputs FInputs;
  bool FOn = false;
  int FDepth = 0;  // the depth of the run shadowed; the steps of other runs are not its
  TRunShadows FShadows;
  TPerOrbit<std::optional<std::int32_t>> FDepartures;
};
