// The period of the cycle an orbit settles into.
#pragma once

#include "MathEdit.h"

// After `skip` transient steps from x0: the smallest p <= maxPeriod for which |x_(n+p) - x_n| is
// below `tolerance` for p consecutive n (so the whole cycle repeats, not one lucky value). 0 when
// no such p exists, or when the orbit faults or escapes before the test is done.
int Period(TTBaum& f, double x0, int skip, int maxPeriod = 1024, double tolerance = 1e-9);
