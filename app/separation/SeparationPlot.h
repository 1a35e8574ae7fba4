// ln of the distance between each pair of shown orbits against n: the curve of a pair is drawn in
// both its orbits' colours (one solid, the other dashed over it), broken where the run replaced a
// value of either orbit, with a ring at that step; the fitted line of its exponential phase runs
// over it as a green reference line of slope λ̂, labelled with it ("λ ≈ 0,69"): on the natural
// logarithm's axis the slope a ruler measures on the picture is the number written there. With the
// precision shadow, each orbit's distance from its shadow, |double - shadow|, is drawn dotted in
// the orbit's colour: rounding is one more tiny separation, and it grows with the same slope.
#pragma once

#include <QColor>
#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>

#include "ChartAxes.h"
#include "RunSeparation.h"
#include "WorldMapping.h"

class TSeparationPlot : public QWidget {
  Q_OBJECT

 public:
  // The fitted lines' colour, which no orbit has.
  static inline const QColor kFitColour{0, 160, 0};

  TSeparationPlot(const TRunSeparation& run, const std::array<QColor, kOrbits>& colours,
                  QWidget* parent = nullptr);

  void SetShown(const TOrbitMask& shown);
  const TOrbitMask& Shown() const { return FShown; }
  // The decimal separator of the slopes' labels.
  void SetLocale(const QLocale& locale) { FLocale = locale; }
  // |double - shadow| of an orbit at steps 1, 2, ... (empty without a shadow).
  using TShadowDistances = std::function<std::span<const double>(int orbit)>;
  void SetShadowDistances(TShadowDistances distances);
  // The world shown: n from 0 to the last step (at least 20), ln|Δ| from below the smallest
  // distance drawn to above the largest; and where it lies on the widget.
  double Y1() const { return FY1; }
  double Y2() const { return FY2; }
  TWorldMapping Mapping() const;
  // Takes the run's latest steps into the range and repaints.
  void Refresh();
  // A new run: its steps replace all those seen.
  void Restart() {
    FScanned = 0;
    Refresh();
  }

  // The colour of a pair's solid line and of its dashes.
  std::array<QColor, 2> PairColours(int pair) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool PairShown(int pair) const;
  void PaintShadowDistances(QPainter& painter, const TWorldMapping& mapping);
  std::span<const double> ShadowDistances(int orbit) const;
  void TakeIntoRange(double distance);

  const TRunSeparation& FRun;
  std::array<QColor, kOrbits> FColours;
  TOrbitMask FShown = kAllOrbits;
  TShadowDistances FShadowDistances;
  QLocale FLocale;
  double FY1 = -10, FY2 = 0;
  // The range of the distances drawn, over the first FScanned steps of FScannedShown's pairs.
  std::size_t FScanned = 0;  // 0: start again
  TOrbitMask FScannedShown = kAllOrbits;
  std::array<std::size_t, kOrbits> FShadowScanned{};
  double FLowest = INFINITY, FHighest = -INFINITY;
  TAxesTextCache FTexts;
};
