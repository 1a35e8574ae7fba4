// ns per step of the precision shadow (256 bits unless named) along 3,83*x*(1-x), beside the
// double evaluation it follows; the shadow is reset to its start every 40 steps so that it never
// stops at a departure.
//   build/bin/precise_bench
#include <benchmark/benchmark.h>

#include "Shadow.h"

namespace {

constexpr int kLeg = 40;  // 3,83 from 0,4 stays within 0.01 of its shadow well past 40 steps

void Shadow(benchmark::State& state, const char* formula, long bits) {
  TTBaum f(formula);
  TShadowOptions options;
  options.bits = bits;
  for (auto _ : state) {
    state.PauseTiming();
    TShadowOrbit shadow(f, {}, {0.4, "0,4"}, options);
    double x = 0.4;
    state.ResumeTiming();
    for (int n = 0; n < kLeg; ++n) {
      x = f.Evaluate(x);
      shadow.Step(x);
    }
    benchmark::DoNotOptimize(shadow.Distance());
  }
  state.SetItemsProcessed(state.iterations() * kLeg);
}

void Double(benchmark::State& state, const char* formula) {
  TTBaum f(formula);
  for (auto _ : state) {
    double x = 0.4;
    for (int n = 0; n < kLeg; ++n) x = f.Evaluate(x);
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(state.iterations() * kLeg);
}

constexpr const char* kLogistic = "3,83*x*(1-x)";
constexpr const char* kFunctions = "SIN(X)*COS(X)+SQRT(ABS(X))*EXP(-X*X)";

}  // namespace

BENCHMARK_CAPTURE(Double, Logistic, kLogistic);
BENCHMARK_CAPTURE(Shadow, Logistic, kLogistic, 256);
BENCHMARK_CAPTURE(Shadow, Logistic_1024bits, kLogistic, 1024);
BENCHMARK_CAPTURE(Double, Functions, kFunctions);
BENCHMARK_CAPTURE(Shadow, Functions, kFunctions, 256);
BENCHMARK_MAIN();
