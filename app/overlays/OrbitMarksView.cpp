/*
 * Paints the marks of the switched-on orbits, asking both callbacks afresh at each paint so that
 * no list pointer is kept between paints.
 */
#include "OrbitMarksView.h"

#include <QPainter>

#include "MathImage.h"
#include "OrbitMarks.h"
#include "Orbits.h"

TOrbitMarksView::TOrbitMarksView(TMathImage& chart,
                                 std::function<TPerOrbit<const TFloatPointlist*>()> lists,
                                 std::function<TOrbitMask()> shown)
    : TChartOverlay(chart, QStringLiteral("OrbitMarks")),
      FLists(std::move(lists)),
      FShown(std::move(shown)) {}

void TOrbitMarksView::paintEvent(QPaintEvent*) {
  const TPerOrbit<const TFloatPointlist*> lists = FLists();
  const TOrbitMask shown = FShown();
  QPainter painter(this);
  ClipToPlot(painter);
  for (int i = 0; i < kOrbits; ++i) {
    // A null list is skipped here because the call below dereferences it.
    if (shown[i] && lists[i] != nullptr)
      PaintOrbitMarks(painter, FChart.Mapping(), i, *lists[i], OrbitColour(i));
  }
}
