// Where along a parameter the orbits of a map stay bounded: the range a diagram of that parameter
// starts from, for any formula and letter. Plain C++ over the engine.
#pragma once

#include <atomic>

#include "MathEdit.h"

// The steps an orbit is followed to tell whether it stays bounded.
inline constexpr int kBoundedSteps = 2000;

// What an orbit from x0 does over `steps` steps (at least 2).
struct TOrbitBounds {
  // It neither faulted nor ran away (see Escaped in Orbit.h), and the largest |x| of its second
  // half is at most 1.5 times that of its first half (x0 included): an orbit that runs away slowly,
  // geometrically or by a steady drift, grows by more than that.
  bool bounded = false;
  double low = 0, high = 0;  // the lowest and highest x of the second half, where bounded
};
TOrbitBounds OrbitBounds(TTBaum& f, double x0, int steps = kBoundedSteps);

// The values of the parameter scanned: `count` values from `from` to `to`, both included.
struct TScanWindow {
  double from = -10, to = 10;
  int count = 201;
};

struct TBoundedRange {
  bool found = false;  // some value of the window keeps the orbit bounded
  bool cancelled = false;
  double from = 0, to = 0;  // where found
};

// The part of the window where the orbit from x0 stays bounded: the longest run of consecutive
// scanned values (the first of equal ones) whose orbits do, its ends refined by bisection towards
// the neighbouring values whose orbits do not (with orbits four times as long: near the edge some
// escape only after thousands of steps), to a 1024th of the scan's step, and rounded to the power
// of ten at least ten times that (0.001 for the default window), the nearest multiple where its
// orbit stays bounded, else the one inwards: -2 to 4 for the logistic map from 0,4, -2 to 2 for the
// tent map U*(0,5-ABS(X-0,5)) from 0,3. The letter's value in `f` is left as it was. `cancel` (may
// be null) is polled at every value.
TBoundedRange BoundedRange(TTBaum& f, char letter, double x0, const TScanWindow& window = {},
                           const std::atomic<bool>* cancel = nullptr);

// The range of x that the bounded orbits from x0 visit over a sample of `columns` values of the
// parameter from `from` to `to` (their second halves, see OrbitBounds), with a margin of a
// twentieth on either side (half a unit, or a tenth of the value, about a single value); `found`
// is false where no orbit of the sample stays bounded, so that no axis is stretched to the
// astronomical values of orbits on their way out. The letter's value in `f` is left as it was.
struct TOrbitExtent {
  bool found = false;
  bool cancelled = false;
  double low = 0, high = 1;
};
TOrbitExtent OrbitExtent(TTBaum& f, char letter, double from, double to, double x0,
                         int columns = 33, const std::atomic<bool>* cancel = nullptr);
