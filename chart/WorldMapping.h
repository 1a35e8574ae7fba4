// Plain helpers of the chart, free of any window: the mapping between the world rectangle and the
// pixels of the plot area, and the spacing of the tick marks along an axis.
#pragma once

#include <vector>

// The world rectangle x1..x1+xw by y1..y1+yw mapped onto the plot area, whose pixel columns run
// from left to right and whose pixel rows run from top to bottom, both inclusive. The world's left
// edge falls on column left and its right edge on column right; its bottom edge on row bottom and
// its top edge on row top (y grows upwards).
class TWorldMapping {
 public:
  TWorldMapping() = default;

  // Accepts only finite bounds with x1 < x2 and y1 < y2 whose width and height are finite too;
  // otherwise answers false and keeps the rectangle as it was.
  bool SetWorld(double x1, double y1, double x2, double y2);
  void SetPlotArea(int left, int top, int right, int bottom);

  double WorldX1() const { return FX1; }
  double WorldXW() const { return FXW; }
  double WorldY1() const { return FY1; }
  double WorldYW() const { return FYW; }

  int PlotLeft() const { return FLeft; }
  int PlotTop() const { return FTop; }
  int PlotRight() const { return FRight; }
  int PlotBottom() const { return FBottom; }

  // Only for points not too far outside the world rectangle: a far-off point must be clipped first.
  double XToPixel(double x) const { return FLeft + (x - FX1) * FScaleX; }
  double YToPixel(double y) const { return FBottom - (y - FY1) * FScaleY; }
  double PixelToWorldX(double px) const { return FX1 + (px - FLeft) / FScaleX; }
  double PixelToWorldY(double py) const { return FY1 + (FBottom - py) / FScaleY; }

  // World units per pixel.
  double WorldPerPixelX() const { return 1.0 / FScaleX; }
  double WorldPerPixelY() const { return 1.0 / FScaleY; }

 private:
  void UpdateScale();

  double FX1 = 0.0, FXW = 1.0, FY1 = 0.0, FYW = 1.0;
  int FLeft = 0, FTop = 0, FRight = 1, FBottom = 1;
  double FScaleX = 1.0, FScaleY = 1.0;  // pixels per world unit
};

// Tick marks at round values (1, 2 or 5 times a power of ten) along one axis.
class TTickSpacing {
 public:
  // Ticks for the world range lo..hi drawn over pixelLength pixels with at least minPixelGap pixels
  // between neighbouring ticks. An empty or unusable range gives no ticks.
  TTickSpacing(double lo, double hi, double pixelLength, double minPixelGap);

  double Step() const { return FStep; }
  const std::vector<double>& Values() const { return FValues; }
  // Digits after the decimal point that show every tick value exactly; -1 when the values need
  // the exponent form instead.
  int Decimals() const { return FDecimals; }
  // In the exponent form, the significant digits that tell neighbouring ticks apart (at least 6,
  // at most 17): ticks 1e-9 apart around 5e215 must not all read "5e+215".
  int Significant() const { return FSignificant; }

 private:
  double FStep = 0.0;
  std::vector<double> FValues;
  int FDecimals = 0;
  int FSignificant = 6;
};
