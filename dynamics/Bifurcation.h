// Bifurcation data: the long-run values of an orbit for a row of values of one parameter.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MathEdit.h"
#include "Orbit.h"
#include "SettledColumn.h"

// `count` values of the parameter `letter` evenly from `from` to `to`; count >= 1.
struct TSweep {
  char letter;
  double from, to;
  int count;
};

// from + column * (to - from) / (count - 1); the last column is `to` itself and a sweep of one
// column is `from`.
double SweepValue(const TSweep& s, int column);

// One column: the `keep` values x_(K+1) .. x_(K+keep) after K = `skip` transient steps from x0,
// into `out` (cleared first). Stops early, with fewer values or none, where the orbit faults or
// escapes (see Escaped in Orbit.h); the value that failed is not kept.
void BifurcationColumn(TTBaum& f, double x0, int skip, int keep, std::vector<double>& out);

// How a column's transient is chosen: `skip` steps and `keep` values, or with `settle` the adaptive
// rule of SettledColumn.h.
struct TColumnRule {
  int skip = 1000;
  int keep = 300;
  std::optional<TSettleRule> settle;
};

// One column under `rule`. With a fixed transient, `how` is Cap when all `keep` values were kept
// and Stopped when the orbit faulted or escaped first (the values before that are kept).
TSettledColumn SweepColumn(TTBaum& f, double x0, const TColumnRule& rule,
                           const std::atomic<bool>* cancel = nullptr);

// The columns of the sweep handed to `take` one by one in column order, computed over `threads`
// workers (0 = one per core) a stretch of columns at a time, so that only a stretch is ever held.
// Every column is computed by the same instructions whatever the worker, so `take` sees the same
// bits for any number of threads. Once `cancel` (may be null) is set, no further column is taken.
// A formula that does not compile gives empty columns.
void StreamBifurcation(const TFormulaSource& formula, const TSweep& sweep, double x0,
                       const TColumnRule& rule, int threads,
                       const std::function<void(int column, TSettledColumn& values)>& take,
                       const std::atomic<bool>* cancel = nullptr);

// All columns of the sweep, each started from x0, split by columns over `threads` workers (0 = one
// per core). Every column is computed by the same instructions whatever the worker, so the result
// is the same bit for bit for any number of threads. `cancel` (may be null) is polled between
// columns; once it is set the columns not yet handed over stay empty. A formula that does not
// compile gives empty columns.
std::vector<std::vector<double>> BifurcationSample(const TFormulaSource& formula,
                                                   const TSweep& sweep, double x0, int skip,
                                                   int keep, int threads = 0,
                                                   const std::atomic<bool>* cancel = nullptr);
