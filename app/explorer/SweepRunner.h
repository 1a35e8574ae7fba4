// The bifurcation diagram and λ(p) of a parameter sweep, computed away from the window's thread:
// a few worker threads take the columns, coarse ones first so that the whole range shows early,
// and hand them to the window's thread in small batches as they are done. A new sweep cancels the
// one in progress; columns of a cancelled sweep never arrive.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Analysis.h"
#include "Bifurcation.h"
#include "Lyapunov.h"

struct TSweepJob {
  TFormulaSource formula;  // the sweep's letter is set anew for every column
  TSweep sweep;
  double x0 = 0.4;
  // The program's analysis settings, so that a column's λ is the readout's at the same value.
  int skip = TAnalysisSettings{}.skip;             // transient steps before values are kept
  int keep = TAnalysisSettings{}.bifurcationKeep;  // values kept per column
  int lyapunovSkip = TAnalysisSettings{}.skip;
  int lyapunovSteps = TAnalysisSettings{}.lyapunovSteps;
};

struct TSweepColumn {
  int column = 0;
  // The kept values; empty where the orbit faults or escapes before all of them are kept, so that
  // such a column draws nothing.
  std::vector<double> values;
  TLyapunov lyapunov;
};

// The work of one column, as a worker does it; `f` is the worker's own copy of the formula.
TSweepColumn ComputeSweepColumn(TTBaum& f, const TSweepJob& job, int column);

// The order in which a sweep of `count` columns is computed: every 32nd column first, then the
// columns halfway between, and so on down to every column.
std::vector<int> CoarseFirstOrder(int count);

class TSweepRunner : public QObject {
  Q_OBJECT

 public:
  // `threads` workers (0: one fewer than the cores, at least one), at a lowered priority.
  explicit TSweepRunner(int threads = 0, QObject* parent = nullptr);
  ~TSweepRunner() override;

  // Starts `job`, cancelling the one in progress.
  void Start(TSweepJob job);
  void Cancel();
  // A sweep is in progress: started, not cancelled, not all of its columns arrived.
  bool Busy() const { return FCurrent != nullptr && FArrived < FCurrent->order.size(); }
  int Threads() const { return static_cast<int>(FWorkers.size()); }

 signals:
  // Columns of the current sweep, on the window's thread.
  void ColumnsArrived(const std::vector<TSweepColumn>& columns);
  // The current sweep's last column has arrived, `milliseconds` after its start.
  void Finished(double milliseconds);

 private:
  struct TRun {
    TSweepJob job;
    std::vector<int> order;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point started;
  };

  void WorkerLoop();
  void Work(const std::shared_ptr<TRun>& run);
  void Deliver(const std::shared_ptr<TRun>& run, std::vector<TSweepColumn> columns);

  std::vector<std::thread> FWorkers;
  std::mutex FMutex;
  std::condition_variable FWake;
  std::shared_ptr<TRun> FShared;  // the run the workers take columns of (under FMutex)
  bool FStopping = false;         // under FMutex
  // The window thread's own view.
  std::shared_ptr<TRun> FCurrent;
  std::size_t FArrived = 0;
};
