/*
 * Turns a scan of one letter's values into the range a diagram opens with, falling back to the
 * whole scan when no bounded orbit is found.
 */
#include "SweepRange.h"

TStartRange StartRange(TTBaum& f, char letter, double x0, const std::atomic<bool>* cancel) {
  TStartRange start;
  const TBoundedRange bounded = BoundedRange(f, letter, x0, kLetterScan, cancel);
  start.cancelled = bounded.cancelled;
  if (!bounded.found) {
    start.escapes = true;
    start.range = {kLetterScan.from, kLetterScan.to};
    return start;
  }
  start.range = {bounded.from, bounded.to};
  // A single bounded value gives an empty range; one scan step is added on each side.
  if (!(start.range.from < start.range.to)) {
    const double step = (kLetterScan.to - kLetterScan.from) / (kLetterScan.count - 1);
    start.range = {bounded.from - step, bounded.to + step};
  }
  return start;
}
