// ns per evaluation of three formulas by the engine, by natively compiled C++ and by muparser,
// side by side: along an orbit (x := f(x), each evaluation waits for the one before, as in a run)
// and over a table of independent x (evaluations may overlap). Plus ns per Compile.
//   build/bin/engine_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>
#include <vector>

#include "MathEdit.h"

namespace {

struct Formula {
  const char* ours;
  const char* muparser;
  double (*native)(double);
};

const Formula kFormulas[] = {
    {"3,83*x*(1-x)", "3.83*x*(1-x)", [](double x) { return 3.83 * x * (1 - x); }},
    {"SIN(X)*COS(X)+SQRT(ABS(X))*EXP(-X*X)", "sin(x)*cos(x)+sqrt(abs(x))*exp(-x*x)",
     [](double x) {
       return std::sin(x) * std::cos(x) + std::sqrt(std::fabs(x)) * std::exp(-x * x);
     }},
    {"((X+1)*(X-2)/(X+3))^2+LN(X+5)-2^X/7", "((x+1)*(x-2)/(x+3))^2+ln(x+5)-2^x/7",
     [](double x) {
       const double q = (x + 1) * (x - 2) / (x + 3);
       return q * q + std::log(x + 5) - std::pow(2.0, x) / 7;
     }},
};

constexpr double kStart = 0.4;

std::vector<double> Table() {
  std::vector<double> xs(1024);
  for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = 0.05 + 0.9 * static_cast<double>(i) / 1024;
  return xs;
}

void SetLabel(benchmark::State& state, const Formula& f) {
  state.SetLabel(f.ours);
}

// Orbit: x := f(x).

void Orbit_Quendra(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  TTBaum baum(f.ours);
  if (!baum.IsReady()) state.SkipWithError("does not compile");
  double x = kStart;
  for (auto _ : state) {
    x = baum.Evaluate(x);
    benchmark::DoNotOptimize(x);
  }
  if (!baum.IsReady()) state.SkipWithError(baum.ErrorText().c_str());
  SetLabel(state, f);
}

// The value and its derivative, as a Lyapunov exponent needs them at every step.
void OrbitSlope_Quendra(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  TTBaum baum(f.ours);
  if (!baum.IsReady()) state.SkipWithError("does not compile");
  double x = kStart;
  double slope = 0;
  for (auto _ : state) {
    x = baum.EvaluateWithDerivative(x, slope);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(slope);
  }
  if (!baum.IsReady()) state.SkipWithError(baum.ErrorText().c_str());
  SetLabel(state, f);
}

void Orbit_Native(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  double x = kStart;
  for (auto _ : state) {
    x = f.native(x);
    benchmark::DoNotOptimize(x);
  }
  SetLabel(state, f);
}

void Orbit_Muparser(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  double x = kStart;
  mu::Parser parser;
  try {
    parser.DefineVar("x", &x);
    parser.SetExpr(f.muparser);
    parser.Eval();
  } catch (const mu::Parser::exception_type& e) {
    state.SkipWithError(e.GetMsg().c_str());
    return;
  }
  x = kStart;
  for (auto _ : state) {
    x = parser.Eval();
    benchmark::DoNotOptimize(x);
  }
  SetLabel(state, f);
}

// Table: independent x.

// Sums eval over the whole table each iteration, so the evaluations of one pass may overlap.
template <class Eval>
void RunTable(benchmark::State& state, const Formula& f, Eval eval) {
  const std::vector<double> xs = Table();
  for (auto _ : state) {
    double sum = 0;
    for (const double x : xs) sum += eval(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
  SetLabel(state, f);
}

void Table_Quendra(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  TTBaum baum(f.ours);
  RunTable(state, f, [&baum](double x) { return baum.Evaluate(x); });
}

void Table_Native(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  RunTable(state, f, f.native);
}

void Table_Muparser(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  double x = 0;
  mu::Parser parser;
  try {
    parser.DefineVar("x", &x);
    parser.SetExpr(f.muparser);
    parser.Eval();
  } catch (const mu::Parser::exception_type& e) {
    state.SkipWithError(e.GetMsg().c_str());
    return;
  }
  RunTable(state, f, [&](double v) {
    x = v;
    return parser.Eval();
  });
}

// Compile.

void Compile_Quendra(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  TTBaum baum;
  for (auto _ : state) {
    baum.Compile(f.ours);
    benchmark::DoNotOptimize(baum.Root());
  }
  SetLabel(state, f);
}

void Compile_Muparser(benchmark::State& state) {
  const Formula& f = kFormulas[state.range(0)];
  double x = kStart;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  for (auto _ : state) {
    // muparser parses lazily, at the first evaluation after SetExpr.
    parser.SetExpr(f.muparser);
    benchmark::DoNotOptimize(parser.Eval());
  }
  SetLabel(state, f);
}

// Whole exponents: the longest exact product, and one left to pow() after that.
void Power_Quendra(benchmark::State& state) {
  const char* text = state.range(0) == 0 ? "X^16000" : "X^1000000000";
  TTBaum baum(text);
  for (auto _ : state) benchmark::DoNotOptimize(baum.Evaluate(1.0000001));
  if (!baum.IsReady()) state.SkipWithError(baum.ErrorText().c_str());
  state.SetLabel(text);
}

BENCHMARK(Power_Quendra)->DenseRange(0, 1);
BENCHMARK(Orbit_Quendra)->DenseRange(0, 2);
BENCHMARK(OrbitSlope_Quendra)->DenseRange(0, 2);
BENCHMARK(Orbit_Native)->DenseRange(0, 2);
BENCHMARK(Orbit_Muparser)->DenseRange(0, 2);
BENCHMARK(Table_Quendra)->DenseRange(0, 2);
BENCHMARK(Table_Native)->DenseRange(0, 2);
BENCHMARK(Table_Muparser)->DenseRange(0, 2);
BENCHMARK(Compile_Quendra)->DenseRange(0, 2);
BENCHMARK(Compile_Muparser)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
