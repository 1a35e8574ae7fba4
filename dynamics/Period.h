// What counts as a cycle of an orbit. The period an orbit settles into is found by FindPeriod
// (Analysis.h), over the adaptive transient of SettledColumn.h.
#pragma once

#include <cstddef>
#include <span>

// Two values of an orbit p steps apart that differ by less than this are the same point of a cycle.
inline constexpr double kPeriodTolerance = 1e-9;
// The longest cycle looked for.
inline constexpr int kMaxPeriod = 1024;

// Whether values[begin .. begin+2p-1] repeat with period p: |values[n+p] - values[n]| below
// `tolerance` for the p consecutive n from `begin` on, so the whole cycle repeats, not one lucky
// value. The caller keeps begin + 2p within the span.
bool CycleRepeats(std::span<const double> values, std::size_t begin, int p,
                  double tolerance = kPeriodTolerance);
