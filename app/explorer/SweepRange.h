// Ranges the explorer starts from: the parameter range a letter starts with, and the range of x a
// sweep's diagram spans. Plain C++ over the dynamics library; both may take long (thousands of
// orbits of the formula), so the explorer runs them away from the window's thread.
#pragma once

#include <atomic>

#include "BoundedRange.h"
#include "MathEdit.h"

struct TValueRange {
  double from = 0, to = 1;
};

// Where no value of the letter keeps the orbit bounded, the scan window itself.
inline constexpr TScanWindow kLetterScan{};

struct TStartRange {
  TValueRange range;
  bool escapes = false;    // no value of the scan window keeps the orbit bounded
  bool cancelled = false;  // `cancel` was set: the rest means nothing
};

// The range `letter` starts with: the part of the scan window -10 to 10 where the orbit from x0
// stays bounded (BoundedRange), a single value of it widened by a step of the scan on either side;
// the whole window where no value keeps the orbit bounded. The letter's value in `f` is left as
// it was.
TStartRange StartRange(TTBaum& f, char letter, double x0,
                       const std::atomic<bool>* cancel = nullptr);
