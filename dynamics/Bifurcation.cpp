#include "Bifurcation.h"

#include <algorithm>
#include <exception>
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

std::vector<std::vector<double>> BifurcationSample(const TFormulaSource& formula,
                                                   const TSweep& sweep, double x0, int skip,
                                                   int keep, int threads,
                                                   const std::atomic<bool>* cancel) {
  const int count = std::max(sweep.count, 0);
  std::vector<std::vector<double>> columns(static_cast<std::size_t>(count));
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::min(threads, std::max(count, 1));

  // Workers take the next column as they finish one, so a worker that meets quickly faulting
  // columns does not sit idle while another still has a long share.
  std::atomic<int> next{0};
  auto work = [&] {
    TTBaum f;
    CompileFormula(formula, f);
    for (int c = next++; c < count; c = next++) {
      if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;
      f.SetParam(sweep.letter, SweepValue(sweep, c));
      BifurcationColumn(f, x0, skip, keep, columns[static_cast<std::size_t>(c)]);
    }
  };

  if (threads == 1) {
    work();
    return columns;
  }
  std::exception_ptr failure;
  std::mutex failureLock;
  auto guarded = [&] {
    try {
      work();
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureLock);
      if (!failure) failure = std::current_exception();
      next = count;  // the others stop at their next column
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) workers.emplace_back(guarded);
  guarded();
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
  return columns;
}
