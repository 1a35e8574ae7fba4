// How far the explorer zooms: columns of a sweep must stay distinct doubles, far enough apart that
// the diagram shows the map and not the rounding of its parameter.
#pragma once

// The narrowest range drawn around `from`..`to`: |p| * 1e-13, some hundreds of the spacings of
// doubles there.
double NarrowestRange(double from, double to);

struct TZoom {
  double from, to;
  bool limited;  // the range asked for was narrower, and this is the narrowest around its middle
};

// `from` < `to` as asked, or widened to the narrowest range about the same middle.
TZoom LimitZoom(double from, double to);
