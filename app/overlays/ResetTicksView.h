// The run's resets on the chart: a short tick in the orbit's colour at each step where the run
// replaced a value above 1 by a random hundredth, along the foot of the plot area (orbit 1 lowest),
// for the orbits switched on. It lies over the chart as a see-through child, painted from the
// chart's mapping whenever the chart is, so redraws, pans and the run's rescaling keep it in place.
#pragma once

#include <QWidget>
#include <functional>

#include "RunSeparation.h"

class TMathImage;
class TSeparationFollower;

class TResetTicksView : public QWidget {
  Q_OBJECT

 public:
  // `shown` tells which orbits are switched on now.
  TResetTicksView(TMathImage& chart, TSeparationFollower& follower,
                  std::function<TOrbitMask()> shown);
  ~TResetTicksView() override;

  static constexpr int kTickLength = 6;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMathImage& FChart;
  TSeparationFollower& FFollower;
  std::function<TOrbitMask()> FShown;
};
