// Marks that tell the orbits apart without their colours, for a projector or a reader who does not
// see the colours: with thick lines on, each switched-on orbit carries a small shape along its
// line, orbit 1 a circle, orbit 2 a square, orbit 3 a triangle, about every kSpacing pixels (the
// three orbits' marks fall on different steps, so a mark is never hidden under another's). It lies
// over the chart as a see-through child, painted from the chart's mapping whenever the chart is.
#pragma once

#include <functional>

#include "ChartOverlay.h"
#include "PointList.h"
#include "RunObserver.h"
#include "RunSeparation.h"

class TOrbitMarksView : public TChartOverlay {
  Q_OBJECT

 public:
  static constexpr double kSpacing = 36;  // pixels between two marks of one orbit, at least
  static constexpr int kSize = 8;         // a mark's width and height in pixels

  // `lists` gives the orbits' points as the chart draws them, `shown` the orbits switched on now.
  TOrbitMarksView(TMathImage& chart, std::function<TPerOrbit<const TFloatPointlist*>()> lists,
                  std::function<TOrbitMask()> shown);

  // The steps of orbit `orbit` (from 0) that carry a mark when one step is `pixelsPerStep` pixels
  // wide: every k-th, k the fewest steps that span kSpacing, each orbit a third of k later.
  static bool Marked(int orbit, std::int64_t n, double pixelsPerStep);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<TPerOrbit<const TFloatPointlist*>()> FLists;
  std::function<TOrbitMask()> FShown;
};
