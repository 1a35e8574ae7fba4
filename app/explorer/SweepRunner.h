// The bifurcation diagram and λ(p) of a parameter sweep, computed away from the window's thread:
// a few worker threads take the columns, coarse ones first so that the whole range shows early,
// and hand them to the window's thread in small batches as they are done. Every column comes
// twice: first as a quick sketch with a short fixed transient, then in its final form (settled:
// its transient grown until its values settle, see SettledColumn.h), replacing the sketch in place.
// A new sweep cancels the one in progress, also in the middle of a long column; columns of a
// cancelled sweep never arrive.
//
// The workers touch nothing of Qt: they leave their batches in an outbox under the runner's own
// mutex, and a timer on the window's thread collects them. Posting events across threads would go
// through Qt's futex-based locks, which ThreadSanitizer cannot see; this way every hand-over is one
// it checks, at the price of up to one timer interval (10 ms) of delay per batch.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Analysis.h"
#include "Bifurcation.h"
#include "Lyapunov.h"
#include "SettledColumn.h"

struct TSweepJob {
  TFormulaSource formula;  // the sweep's letter is set anew for every column
  TSweep sweep;
  double x0 = 0.4;
  // The quick sketch drawn first: a short fixed transient, few values, λ over few steps.
  int sketchSkip = 200;
  int sketchKeep = 200;
  int sketchLyapunovSteps = 500;
  // The program's analysis settings, so that a column's λ is the readout's at the same value: λ
  // averages over lyapunovSteps after lyapunovSkip steps (or after a settled column's transient
  // where that is longer). Without `settle` the final pass keeps `keep` values after `skip` steps.
  int skip = TAnalysisSettings{}.skip;
  int keep = TAnalysisSettings{}.bifurcationKeep;
  int lyapunovSkip = TAnalysisSettings{}.skip;
  int lyapunovSteps = TAnalysisSettings{}.lyapunovSteps;
  // The final pass's adaptive transient; a fixed one without it.
  std::optional<TSettleRule> settle;
};

// The rule of a sweep's settled pass: a cap that suits the width of the sweep's range, and values
// that count as the same once they differ by less than `resolution` (a fraction of what one pixel
// stands for is enough: the diagram cannot show more).
TSettleRule ExplorerSettleRule(const TSweep& sweep, double resolution);

struct TSweepColumn {
  int column = 0;
  bool settled = false;  // from the final pass, not the sketch
  // The kept values; empty where the orbit faults or escapes before all of them are kept, so that
  // such a column draws nothing.
  std::vector<double> values;
  TLyapunov lyapunov;
};

// The work of one column, as a worker does it; `f` is the worker's own copy of the formula. The
// sketch, or with `final` the final pass (which stops early once `cancel` is set).
TSweepColumn ComputeSweepColumn(TTBaum& f, const TSweepJob& job, int column, bool final = false,
                                const std::atomic<bool>* cancel = nullptr);

// The order in which a sweep of `count` columns is computed: every 32nd column first, then the
// columns halfway between, and so on down to every column.
std::vector<int> CoarseFirstOrder(int count);

class TSweepRunner : public QObject {
  Q_OBJECT

 public:
  // `threads` workers (0: one per core), at a lowered priority.
  explicit TSweepRunner(int threads = 0, QObject* parent = nullptr);
  ~TSweepRunner() override;

  // Starts `job`, cancelling the one in progress.
  void Start(TSweepJob job);
  void Cancel();
  // A sweep is in progress: started, not cancelled, not all of its columns arrived.
  bool Busy() const { return FCurrent != nullptr && FArrived < FCurrent->order.size(); }
  // Every column of the sweep in progress has arrived at least as a sketch.
  bool Sketched() const { return FCurrent != nullptr && FSketched == FCurrent->sketchCount; }
  int Threads() const { return static_cast<int>(FWorkers.size()); }
  // While the main window plays a run, one core is left to it and the synthesizer's audio thread:
  // one worker fewer takes columns (at least one does), so that the notes never stutter. When no
  // run plays, every worker does: on two cores a deep zoom completes in half the time.
  void SetRunPlaying(bool playing);
  int Working() const { return FWorking; }

 signals:
  // Columns of the current sweep, on the window's thread.
  void ColumnsArrived(const std::vector<TSweepColumn>& columns);
  // The current sweep's sketch is complete, `milliseconds` after its start.
  void SketchFinished(double milliseconds);
  // The current sweep's last column has arrived, `milliseconds` after its start.
  void Finished(double milliseconds);

 private:
  struct TRun {
    TSweepJob job;
    std::vector<int> order;  // the sketch's columns, then the settled pass's (if any)
    std::size_t sketchCount = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point started;
  };

  void WorkerLoop(int index);
  void Work(const std::shared_ptr<TRun>& run, int index);
  void Deliver(const std::shared_ptr<TRun>& run, std::vector<TSweepColumn> columns);
  void Collect();
  double Elapsed(const TRun& run) const;

  std::vector<std::thread> FWorkers;
  std::mutex FMutex;
  std::condition_variable FWake;
  std::shared_ptr<TRun> FShared;  // the run the workers take columns of (under FMutex)
  bool FStopping = false;         // under FMutex
  std::atomic<int> FWorking{0};   // workers 0 .. FWorking - 1 take columns (set under FMutex)
  struct TBatch {
    std::shared_ptr<TRun> run;
    std::vector<TSweepColumn> columns;
  };
  std::vector<TBatch> FOutbox;  // done by the workers, not yet collected (under FMutex)
  // The window thread's own view.
  std::shared_ptr<TRun> FCurrent;
  std::size_t FArrived = 0;
  std::size_t FSketched = 0;              // columns with at least their sketch
  std::vector<unsigned char> FHasColumn;  // per column: 1 sketched, 2 settled
  QTimer FCollector;                      // runs while a sweep is busy
};
