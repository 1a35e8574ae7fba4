#include "SweepRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "WorkerThread.h"

namespace {

constexpr int kCoarsestStride = 32;
// Columns per batch handed to the window: small enough that the picture fills in smoothly, large
// enough that a sweep of 800 columns costs the window a hundred deliveries, not eight hundred.
constexpr std::size_t kBatch = 8;
// A batch of slow columns (long transients) goes out after this long, full or not.
constexpr auto kBatchTime = std::chrono::milliseconds(20);
// The settled pass's tolerances are this fraction of the resolution asked for.
constexpr double kResolutionFraction = 0.125;

}  // namespace

std::vector<int> CoarseFirstOrder(int count) {
  std::vector<int> order;
  order.reserve(std::max(count, 0));
  for (int stride = kCoarsestStride; stride >= 1; stride /= 2) {
    for (int c = 0; c < count; c += stride) {
      // Columns of a coarser pass come first and only once.
      if (stride == kCoarsestStride || c % (2 * stride) != 0) order.push_back(c);
    }
  }
  return order;
}

TSettleRule ExplorerSettleRule(const TSweep& sweep, double resolution) {
  TSettleRule rule;
  rule.leastSkip = 300;
  rule.cap = SettleCap(std::fabs(sweep.to - sweep.from));
  if (resolution > 0 && std::isfinite(resolution)) {
    rule.tolerance = rule.spreadTolerance = kResolutionFraction * resolution;
  }
  rule.keep = TAnalysisSettings{}.bifurcationKeep;
  rule.chaoticKeep = ChaoticKeep(rule.keep);
  return rule;
}

TSweepColumn ComputeSweepColumn(TTBaum& f, const TSweepJob& job, int column, bool final,
                                const std::atomic<bool>* cancel) {
  TSweepColumn result;
  result.column = column;
  result.settled = final;
  f.SetParam(job.sweep.letter, SweepValue(job.sweep, column));
  if (!final) {
    // λ of the sketch goes on from where its values end.
    BifurcationColumn(f, job.x0, job.sketchSkip, job.sketchKeep, result.values);
    const bool whole = static_cast<int>(result.values.size()) == job.sketchKeep;
    result.lyapunov =
        whole ? Lyapunov(f, result.values.back(), 0, job.sketchLyapunovSteps)
              : Lyapunov(f, job.x0, job.sketchSkip, job.sketchLyapunovSteps);  // where and why
    if (!whole) result.values.clear();
    return result;
  }
  std::int64_t transient = job.skip;
  double settledX = job.x0;
  if (job.settle) {
    TSettledColumn settled = SettledColumn(f, job.x0, *job.settle, cancel);
    if (settled.how == TSettled::Cancelled) return result;  // never delivered
    if (settled.how != TSettled::Stopped) result.values = std::move(settled.values);
    transient = settled.transient;
    settledX = settled.settledX;
  } else {
    BifurcationColumn(f, job.x0, job.skip, job.keep, result.values);
    if (static_cast<int>(result.values.size()) < job.keep) result.values.clear();
  }
  // λ over the readout's steps after its transient, or after the column's own where that is
  // longer. The settled column stopped at x_transient, so the orbit goes on from there: the same
  // numbers as from x0, without doing the transient again.
  if (job.settle && !result.values.empty()) {
    const std::int64_t more = std::max<std::int64_t>(0, job.lyapunovSkip - transient);
    result.lyapunov = Lyapunov(f, settledX, static_cast<int>(more), job.lyapunovSteps);
  } else {
    result.lyapunov = Lyapunov(f, job.x0, job.lyapunovSkip, job.lyapunovSteps);
  }
  return result;
}

TSweepRunner::TSweepRunner(int threads, QObject* parent) : QObject(parent) {
  FCollector.setInterval(kCollectInterval);
  connect(&FCollector, &QTimer::timeout, this, &TSweepRunner::Collect);
  // The workers yield to the window's thread and the synthesizer's audio thread; while a run plays
  // one of them also leaves its core (SetRunPlaying).
  if (threads <= 0) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  FWorking = threads;
  for (int i = 0; i < threads; ++i) {
    FWorkers.emplace_back([this, i] {
      LowerThisThreadsPriority();
      WorkerLoop(i);
    });
  }
}

TSweepRunner::~TSweepRunner() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
    if (FShared) FShared->cancel = true;
  }
  FWake.notify_all();
  for (std::thread& worker : FWorkers) worker.join();
  // Batches left in the outbox die with it.
}

void TSweepRunner::Start(TSweepJob job) {
  auto run = std::make_shared<TRun>();
  run->job = std::move(job);
  run->order = CoarseFirstOrder(run->job.sweep.count);
  run->sketchCount = run->order.size();
  const std::vector<int> again = run->order;  // the final pass, in the same order
  run->order.insert(run->order.end(), again.begin(), again.end());
  run->started = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(FMutex);
    if (FShared) FShared->cancel = true;
    FShared = run;
  }
  FCurrent = run;
  FArrived = 0;
  FSketched = 0;
  FHasColumn.assign(run->sketchCount, 0);
  FCollector.start();
  FWake.notify_all();
}

void TSweepRunner::Cancel() {
  {
    std::lock_guard lock(FMutex);
    if (FShared) FShared->cancel = true;
    FShared.reset();
    FOutbox.clear();
  }
  FCollector.stop();
  FCurrent.reset();
  FArrived = 0;
  FSketched = 0;
}

void TSweepRunner::SetRunPlaying(bool playing) {
  const int threads = Threads();
  {
    std::lock_guard lock(FMutex);
    FWorking = playing ? std::max(1, threads - 1) : threads;
  }
  FWake.notify_all();
}

void TSweepRunner::WorkerLoop(int index) {
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this, index] {
      return FStopping || (index < FWorking && FShared && !FShared->cancel &&
                           FShared->next < FShared->order.size());
    });
    if (FStopping) return;
    std::shared_ptr<TRun> run = FShared;
    lock.unlock();
    Work(run, index);
    lock.lock();
  }
}

void TSweepRunner::Work(const std::shared_ptr<TRun>& run, int index) {
  const TSweepJob& job = run->job;
  TTBaum f;
  CompileFormula(job.formula, f);

  std::vector<TSweepColumn> batch;
  auto lastSent = std::chrono::steady_clock::now();
  auto send = [&] {
    {
      std::lock_guard lock(FMutex);
      FOutbox.push_back({run, std::exchange(batch, {})});
    }
    lastSent = std::chrono::steady_clock::now();
  };
  // Columns are taken one at a time: a settled column may take long, and another worker should
  // not wait behind it for columns it could be doing.
  for (;;) {
    if (run->cancel) return;
    if (index >= FWorking) break;  // a run began to play: this worker's core is the run's now
    const std::size_t i = run->next.fetch_add(1);
    if (i >= run->order.size()) break;
    batch.push_back(ComputeSweepColumn(f, job, run->order[i], i >= run->sketchCount, &run->cancel));
    if (run->cancel) return;
    // The sketch's last column goes out at once: it completes the first picture.
    if (batch.size() >= kBatch || i + 1 == run->sketchCount ||
        std::chrono::steady_clock::now() - lastSent >= kBatchTime)
      send();
  }
  if (!batch.empty()) send();
}

double TSweepRunner::Elapsed(const TRun& run) const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run.started)
      .count();
}

void TSweepRunner::Collect() {
  std::vector<TBatch> batches;
  {
    std::lock_guard lock(FMutex);
    batches.swap(FOutbox);
  }
  // A slot of Deliver's signals may start a new sweep; the batches of the old one then drop out.
  for (TBatch& batch : batches) Deliver(batch.run, std::move(batch.columns));
  if (!Busy()) FCollector.stop();
}

void TSweepRunner::Deliver(const std::shared_ptr<TRun>& run, std::vector<TSweepColumn> columns) {
  if (run != FCurrent) return;  // cancelled, or replaced by a newer sweep
  FArrived += columns.size();
  const std::size_t sketchedBefore = FSketched;
  // A sketch that arrives after its column's settled values (another worker was slower with it)
  // has nothing to add.
  std::erase_if(columns, [this](const TSweepColumn& c) {
    unsigned char& has = FHasColumn[static_cast<std::size_t>(c.column)];
    if (has == 0) ++FSketched;
    if (!c.settled && has == 2) return true;
    has = c.settled ? 2 : std::max<unsigned char>(has, 1);
    return false;
  });
  if (!columns.empty()) emit ColumnsArrived(columns);
  if (FCurrent != run) return;
  if (sketchedBefore < run->sketchCount && FSketched == run->sketchCount)
    emit SketchFinished(Elapsed(*run));
  if (FCurrent == run && FArrived == run->order.size()) emit Finished(Elapsed(*run));
}
