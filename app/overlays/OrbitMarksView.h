// Marks that tell the orbits apart without their colours, for a projector or a reader who does not
// see the colours: with thick lines on, each switched-on orbit carries a small shape along its
// line, orbit 1 a circle, orbit 2 a square, orbit 3 a triangle (chart/OrbitMarks.h, which the SVG
// picture and the legends draw them with too). It lies over the chart as a see-through child,
// painted from the chart's mapping whenever the chart is, so that a grab of the chart holds it.
#pragma once

#include <functional>

#include "ChartOverlay.h"
#include "PointList.h"
#include "RunObserver.h"
#include "RunSeparation.h"

class TOrbitMarksView : public TChartOverlay {
  Q_OBJECT

 public:
  // `lists` gives the orbits' points as the chart draws them, `shown` the orbits switched on now.
  TOrbitMarksView(TMathImage& chart, std::function<TPerOrbit<const TFloatPointlist*>()> lists,
                  std::function<TOrbitMask()> shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<TPerOrbit<const TFloatPointlist*>()> FLists;
  std::function<TOrbitMask()> FShown;
};
