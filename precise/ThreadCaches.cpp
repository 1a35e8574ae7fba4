/*
 * Forwards thread cleanup to MPFR, which recomputes any constant needed again later.
 */
#include "ThreadCaches.h"

#include <mpfr.h>

void FreePreciseThreadCaches() {
  mpfr_free_cache();
}
