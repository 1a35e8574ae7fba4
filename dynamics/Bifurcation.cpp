#include "Bifurcation.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "Orbit.h"

double SweepValue(const TSweep& s, int column) {
  if (s.count <= 1) return s.from;
  if (column == s.count - 1) return s.to;  // exactly, whatever the rounding of the step
  return s.from + column * (s.to - s.from) / (s.count - 1);
}

void BifurcationColumn(TTBaum& f, double x0, int skip, int keep, std::vector<double>& out) {
  out.clear();
  double x = x0;
  for (std::int64_t n = 1; n <= skip; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return;
  }
  out.reserve(static_cast<std::size_t>(std::max(keep, 0)));
  for (std::int64_t n = 1; n <= keep; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return;
    out.push_back(x);
  }
}

TSettledColumn SweepColumn(TTBaum& f, double x0, const TColumnRule& rule,
                           const std::atomic<bool>* cancel) {
  if (rule.settle) return SettledColumn(f, x0, *rule.settle, cancel);
  TSettledColumn column;
  BifurcationColumn(f, x0, rule.skip, rule.keep, column.values);
  column.how =
      static_cast<int>(column.values.size()) < rule.keep ? TSettled::Stopped : TSettled::Cap;
  column.transient = rule.skip;
  return column;
}

namespace {

// Runs `work` on `threads` threads (this one among them) and waits for all; the first exception
// thrown by any of them is thrown again here, after `stop` has been called to end the others early.
void RunOnThreads(int threads, const std::function<void()>& work,
                  const std::function<void()>& stop) {
  if (threads <= 1) {
    work();
    return;
  }
  std::exception_ptr failure;
  std::mutex failureLock;
  auto guarded = [&] {
    try {
      work();
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureLock);
      if (!failure) failure = std::current_exception();
      stop();
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) workers.emplace_back(guarded);
  guarded();
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void StreamBifurcation(const TFormulaSource& formula, const TSweep& sweep, double x0,
                       const TColumnRule& rule, int threads,
                       const std::function<void(int column, TSettledColumn& values)>& take,
                       const std::atomic<bool>* cancel) {
  const int count = std::max(sweep.count, 0);
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::min(threads, std::max(count, 1));
  auto cancelled = [cancel] {
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
  };

  // A stretch is many columns per worker, so that columns of very different cost even out.
  const int stretch = 64 * threads;
  std::vector<TSettledColumn> held(static_cast<std::size_t>(std::min(stretch, count)));
  for (int begin = 0; begin < count; begin += stretch) {
    const int end = std::min(count, begin + stretch);
    // Workers take the next column as they finish one, so a worker that meets quickly faulting
    // columns does not sit idle while another still has a long share.
    std::atomic<int> next{begin};
    auto work = [&] {
      TTBaum f;
      CompileFormula(formula, f);
      for (int c = next++; c < end; c = next++) {
        if (cancelled()) return;
        f.SetParam(sweep.letter, SweepValue(sweep, c));
        held[static_cast<std::size_t>(c - begin)] = SweepColumn(f, x0, rule, cancel);
      }
    };
    RunOnThreads(threads, work, [&] { next = end; });
    if (cancelled()) return;
    for (int c = begin; c < end; ++c) take(c, held[static_cast<std::size_t>(c - begin)]);
  }
}

std::vector<std::vector<double>> BifurcationSample(const TFormulaSource& formula,
                                                   const TSweep& sweep, double x0, int skip,
                                                   int keep, int threads,
                                                   const std::atomic<bool>* cancel) {
  std::vector<std::vector<double>> columns(static_cast<std::size_t>(std::max(sweep.count, 0)));
  StreamBifurcation(
      formula, sweep, x0, TColumnRule{skip, keep, std::nullopt}, threads,
      [&](int c, TSettledColumn& column) {
        columns[static_cast<std::size_t>(c)] = std::move(column.values);
      },
      cancel);
  return columns;
}
