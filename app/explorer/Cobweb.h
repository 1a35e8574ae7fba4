// The cobweb diagram of a map f at its parameters' current values: the graph of f, and for each
// starting value the staircase of its first steps between the graph and the line y = x. Plain C++.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "MathEdit.h"
#include "RunDefaults.h"  // kOrbits

struct TPlotPoint {
  double x = 0, y = 0;
};

struct TCobweb {
  double lo = 0, hi = 1;          // the square lo..hi on both axes
  int iterate = 1;                // the graph is of f^iterate
  std::vector<TPlotPoint> graph;  // (x, f(x)); y is NaN where f faults
  // (x0, x0), (x0, x1), (x1, x1), (x1, x2), (x2, x2), ...: up to the first fault or escape.
  std::array<std::vector<TPlotPoint>, kOrbits> stairs;
};

// What the cobweb shows of the orbits.
struct TCobwebOptions {
  int iterate = 1;    // the graph and the staircases are of f^iterate (f, f², f³, f⁴)
  int transient = 0;  // steps of f from the starting value before the staircase starts
};

// f^k(x), or nothing where an evaluation faults or leaves every range.
std::optional<double> Iterate(TTBaum& f, double x, int k);

// `starts` are the three starting values (none where an edit does not hold a number); `steps`
// steps of f^iterate of each after the transient; the graph sampled at `samples` points across
// the square. The square holds 0..1, the staircases' first points and those steps that stay near
// them. A transient of 100,000 steps of a formula thousands of characters long takes about a
// second: once `cancel` is set the rest is skipped and the result means nothing.
TCobweb MakeCobweb(TTBaum& f, const std::array<std::optional<double>, kOrbits>& starts, int steps,
                   int samples, const TCobwebOptions& options = {},
                   const std::atomic<bool>* cancel = nullptr);
