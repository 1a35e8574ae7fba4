// quendra-map separation: the distance between the orbits of two start values, step by step, or
// the rate at which it grows.
#pragma once

#include "MathEdit.h"

// Without `fit`: n<TAB>|x(n)-y(n)| for n = skip .. skip+steps. With it: one line, the slope of
// ln|Δ| over the exponential phase of those steps, the first and the last step used; "none" when
// there is no such phase, and why on standard error. Returns the exit status.
int PrintSeparation(TTBaum& f, double x0, double y0, int skip, int steps, bool fit);
