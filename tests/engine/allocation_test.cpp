// Evaluation allocates nothing, whatever happens in it: values, messages, faults and replays.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "MathEdit.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The replacement pairs malloc with free; GCC cannot see that new and delete both are replaced.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

TEST(Allocation, EvaluateAllocatesNothing) {
  const char* formulas[] = {
      "3,83*x*(1-x)",
      "((X+1)*(X-2)/(X+3))^2+LN(X+5)-2^X/7",
      "SQRT(-1)+LN(-1)+TAN(X)/(X-X)",  // messages, the longest last
      "LOG(X)+SQRT(X)*1/(X-1)",
      "SQRT(-1)+LN(X)",  // a message, then a fault and the replay
      "X+-",
  };
  for (const char* text : formulas) {
    TTBaum baum(text);
    g_allocations = 0;
    g_counting = true;
    double slope = 0;
    for (double x : {0.0, 1.0, -1.0, 0.5}) {
      baum.Evaluate(x);
      baum.EvaluateWithDerivative(x, slope);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0) << text;
  }
}

}  // namespace
