// ns per evaluation of three formulas by the engine, by natively compiled C++ and by muparser,
// side by side: along an orbit (x := f(x), each evaluation waits for the one before, as in a run)
// and over a table of independent x (evaluations may overlap). Plus ns per Compile, and the
// engine's evaluation with each piece of its fast path replaced by the plain form
// (Orbit_Tricks/<variant>, Table_Tricks/<variant>), so that every piece shows what it buys.
//   build/bin/engine_bench --benchmark_min_time=0.5 --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "Program.h"
#include "Run.h"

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

// The fast path's pieces against their plain forms: the engine's own evaluation (kTricks, kFusion)
// with one piece replaced, and with all of them replaced.

template <quendra::TTricks T, unsigned Fusion>
void Tricks(benchmark::State& state, bool orbit) {
  const Formula& f = kFormulas[state.range(0)];
  TTBaum baum(f.ours);
  quendra::TProgram program(baum);
  program.Build(baum.Root(), Fusion);
  std::uint8_t status = TTBaum::Ready;
  std::string text;
  text.reserve(64);
  bool faulted = false;
  if (orbit) {
    double x = kStart;
    for (auto _ : state) {
      x = program.Evaluate<T>(x, status, text, faulted);
      benchmark::DoNotOptimize(x);
    }
    SetLabel(state, f);
  } else {
    RunTable(state, f, [&](double x) { return program.Evaluate<T>(x, status, text, faulted); });
  }
  if (status != TTBaum::Ready) state.SkipWithError("the evaluation failed");
}

template <quendra::TTricks T, unsigned Fusion>
void RegisterTricks(const char* variant) {
  for (const bool orbit : {true, false}) {
    const std::string name = std::string(orbit ? "Orbit" : "Table") + "_Tricks/" + variant;
    benchmark::RegisterBenchmark(name.c_str(), [orbit](benchmark::State& state) {
      Tricks<T, Fusion>(state, orbit);
    })->DenseRange(0, 2);
  }
}

// The engine's pieces with one of them replaced by its plain form.
constexpr quendra::TTricks Without(bool quendra::TTricks::*piece) {
  quendra::TTricks tricks = quendra::kTricks;
  tricks.*piece = false;
  return tricks;
}

const bool kTricksRegistered = [] {
  using quendra::kFusion;
  using quendra::kTricks;
  using quendra::TTricks;
  RegisterTricks<kTricks, kFusion>("all");
  RegisterTricks<Without(&TTricks::threaded), kFusion>("switch");
  RegisterTricks<Without(&TTricks::sse), kFusion>("fetestexcept");
  RegisterTricks<Without(&TTricks::replay), kFusion>("no_replay");
  RegisterTricks<Without(&TTricks::finite), kFusion>("flags_always");
  RegisterTricks<Without(&TTricks::shapes), kFusion>("no_shapes");
  RegisterTricks<kTricks, quendra::kFuseNone>("unfused");
  RegisterTricks<kTricks, kFusion & ~quendra::kFuseJoined>("no_joined");
  RegisterTricks<kTricks, kFusion & ~quendra::kFuseWholePower>("no_whole_power");
  RegisterTricks<TTricks{}, quendra::kFuseNone>("plain");
  return true;
}();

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
