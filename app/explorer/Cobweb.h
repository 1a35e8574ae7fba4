// The cobweb diagram of a map f at its parameters' current values: the graph of f, and for each
// starting value the staircase of its first steps between the graph and the line y = x. Plain C++.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "MathEdit.h"
#include "RunDefaults.h"  // kOrbits

struct TPlotPoint {
  double x = 0, y = 0;
};

struct TCobweb {
  double lo = 0, hi = 1;          // the square lo..hi on both axes
  std::vector<TPlotPoint> graph;  // (x, f(x)); y is NaN where f faults
  // (x0, x0), (x0, x1), (x1, x1), (x1, x2), (x2, x2), ...: up to the first fault or escape.
  std::array<std::vector<TPlotPoint>, kOrbits> stairs;
};

// `starts` are the three starting values (none where an edit does not hold a number); `steps`
// steps of each; the graph sampled at `samples` points across the square. The square holds 0..1,
// the starting values and those steps that stay near them.
TCobweb MakeCobweb(TTBaum& f, const std::array<std::optional<double>, kOrbits>& starts, int steps,
                   int samples);
