// The chart's views of a run for a class: the whole series of the last run, the mouse wheel
// zooming along n about the pointer (with Ctrl along the values), and a double click back to the
// whole series. Each sets the chart's world rectangle and redraws from the point lists; panning
// goes on from there, and a run's move every 100 steps takes over again as before.
#pragma once

#include "MathImage.h"

class TForm1;

class TChartZoom {
 public:
  // Takes the chart's wheel and double click.
  explicit TChartZoom(TForm1& form);

  // "Ver toda a serie": every step of the last run along n, the values of the orbits shown (of all
  // three when none is switched on) with a small margin.
  void ShowWholeSeries();
  // The wheel turned by `angleDelta` eighths of a degree with the pointer at pixel (x, y).
  void Wheel(TShiftState shift, int x, int y, int angleDelta);

 private:
  TForm1& FForm;
};
