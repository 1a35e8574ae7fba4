// Ranges the explorer starts from: the parameter range of a sweep and the range of x that its
// orbits cover. Plain C++ over the engine and the dynamics library.
#pragma once

#include "Bifurcation.h"
#include "MathEdit.h"

struct TValueRange {
  double from = 0, to = 1;
};

// The sweep range `letter` starts with: 2.5 to 4 where the orbit from x0 stays bounded over most
// of it (a map like R*X*(1-X)), else the first of 0 to 1, -2 to 0.25 (a map like X*X+C), -2 to 2
// and 0 to 10 that does, else -1 to 1. The letter's value in `f` is left as it was.
TValueRange DefaultSweepRange(TTBaum& f, char letter, double x0);

// The range of x that the orbits of a coarse sample of the sweep's columns visit, with a margin;
// 0 to 1 where no orbit stays bounded. The letter's value in `f` is left as it was.
TValueRange OrbitRange(TTBaum& f, const TSweep& sweep, double x0);
