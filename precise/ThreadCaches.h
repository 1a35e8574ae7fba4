// MPFR keeps the constants it has computed (π, log 2, ...) in caches of each thread's own. A thread
// that used the precision shadow or CycleCause and then ends leaves its caches behind unless it
// frees them itself; the program's own thread never needs to.
#pragma once

// Frees the calling thread's MPFR caches. Call it last on a thread that may have used this
// library; it is harmless on a thread that has not.
void FreePreciseThreadCaches();
