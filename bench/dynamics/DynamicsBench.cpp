// ms per bifurcation sample of the logistic map, 800 columns of R from 2.5 to 4 with 1000
// transient and 300 kept steps each: by the library on one core, by the same loop written
// natively in C++, and by the library on every core.
//   build/bin/dynamics_bench
// Measured on the 2-core build machine (RelWithDebInfo, median of 5): one core 7.0 ms, native 4.2
// ms (1.7 times); every core gave no gain there, the machine being busy with other builds.
#include <benchmark/benchmark.h>

#include <vector>

#include "Bifurcation.h"

namespace {

const TFormulaSource kLogistic{"R*X*(1-X)", TAngleMode::Rad, {}};
const TSweep kSweep{'R', 2.5, 4.0, 800};
constexpr double kStart = 0.4;
constexpr int kSkip = 1000, kKeep = 300;

void Sample(benchmark::State& state, int threads) {
  for (auto _ : state) {
    auto columns = BifurcationSample(kLogistic, kSweep, kStart, kSkip, kKeep, threads);
    benchmark::DoNotOptimize(columns.data());
  }
}

void Bifurcation_Quendra_OneCore(benchmark::State& state) {
  Sample(state, 1);
}

void Bifurcation_Quendra_AllCores(benchmark::State& state) {
  Sample(state, 0);
}

// The same columns with the formula compiled into the loop.
void Bifurcation_Native_OneCore(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::vector<double>> columns(kSweep.count);
    for (int c = 0; c < kSweep.count; ++c) {
      const double r = SweepValue(kSweep, c);
      double x = kStart;
      for (int n = 0; n < kSkip; ++n) x = r * x * (1 - x);
      std::vector<double>& column = columns[c];
      column.reserve(kKeep);
      for (int n = 0; n < kKeep; ++n) {
        x = r * x * (1 - x);
        column.push_back(x);
      }
    }
    benchmark::DoNotOptimize(columns.data());
  }
}

}  // namespace

BENCHMARK(Bifurcation_Quendra_OneCore)->Unit(benchmark::kMillisecond);
BENCHMARK(Bifurcation_Native_OneCore)->Unit(benchmark::kMillisecond);
BENCHMARK(Bifurcation_Quendra_AllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
