/*
 * Turns the chart's wheel and double-click events into a new world rectangle, followed by a
 * redraw. Both paths first compute an optional rectangle, and when there is none they leave the
 * chart as it was. The handlers set on the chart capture this object, so it must live for as long
 * as the chart can call them.
 */
#include "ChartZoom.h"

#include <QCheckBox>
#include <vector>

#include "Orbits.h"
#include "QuendraForm.h"
#include "WorldZoom.h"

namespace {

TWorldRect CurrentRect(const TMathImage& chart) {
  return {chart.d2WorldX1(), chart.d2WorldY1(), chart.d2WorldX1() + chart.d2WorldXW(),
          chart.d2WorldY1() + chart.d2WorldYW()};
}

}  // namespace

TChartZoom::TChartZoom(TForm1& form) : FForm(form) {
  FForm.Chart->OnMouseWheel = [this](TMathImage*, TShiftState shift, int x, int y, int angle) {
    Wheel(shift, x, y, angle);
  };
  FForm.Chart->OnDoubleClick = [this](TMathImage*, TShiftState, int, int) { ShowWholeSeries(); };
}

void TChartZoom::ShowWholeSeries() {
  std::vector<const TFloatPointlist*> shown, all;
  for (int i = 0; i < kOrbits; ++i) {
    all.push_back(&FForm.OrbitPoints(i));
    if (FForm.OrbitSwitch(i).isChecked()) shown.push_back(all.back());
  }
  const auto rect = SeriesRect(shown.empty() ? all : shown);
  if (!rect) return;
  FForm.Chart->SetWorldRect(rect->x1, rect->y1, rect->x2, rect->y2);
  FForm.RedrawChart();
}

void TChartZoom::Wheel(TShiftState shift, int x, int y, int angleDelta) {
  if (angleDelta == 0) return;
  TMathImage& chart = *FForm.Chart;
  const bool values = shift.keys & Qt::ControlModifier;
  const TZoomAxis axis = values ? TZoomAxis::Value : TZoomAxis::N;
  // The anchor is read before SetWorldRect changes the mapping; afterwards the same pixel would
  // stand for another world value.
  const double anchor = values ? chart.PixelToWorldY(y) : chart.PixelToWorldX(x);
  const auto zoomed = ZoomAbout(CurrentRect(chart), axis, anchor, WheelZoomFactor(angleDelta));
  if (!zoomed) return;
  chart.SetWorldRect(zoomed->x1, zoomed->y1, zoomed->x2, zoomed->y2);
  FForm.RedrawChart();
}
