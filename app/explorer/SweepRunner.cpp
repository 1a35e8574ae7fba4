#include "SweepRunner.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace {

constexpr int kCoarsestStride = 32;
// Columns per batch handed to the window: small enough that the picture fills in smoothly, large
// enough that a sweep of 800 columns costs the window a hundred deliveries, not eight hundred.
constexpr std::size_t kBatch = 8;
// Lower than the program's other threads, yet not idle-only: a busy machine still finishes sweeps.
constexpr int kWorkerNice = 5;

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

TSweepColumn ComputeSweepColumn(TTBaum& f, const TSweepJob& job, int column) {
  TSweepColumn result;
  result.column = column;
  f.SetParam(job.sweep.letter, SweepValue(job.sweep, column));
  BifurcationColumn(f, job.x0, job.skip, job.keep, result.values);
  if (static_cast<int>(result.values.size()) < job.keep) result.values.clear();
  result.lyapunov = Lyapunov(f, job.x0, job.lyapunovSkip, job.lyapunovSteps);
  return result;
}

TSweepRunner::TSweepRunner(int threads, QObject* parent) : QObject(parent) {
  // One core is left to the window's thread and the synthesizer's audio thread, and the workers
  // yield to both: a range changed during a run must not make the notes stutter.
  if (threads <= 0)
    threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
  for (int i = 0; i < threads; ++i) {
    FWorkers.emplace_back([this] {
      // On Linux a thread's nice value is its own; failure only leaves the normal priority.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
      WorkerLoop();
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
  // Batches still queued for this object die with it.
}

void TSweepRunner::Start(TSweepJob job) {
  auto run = std::make_shared<TRun>();
  run->job = std::move(job);
  run->order = CoarseFirstOrder(run->job.sweep.count);
  run->started = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(FMutex);
    if (FShared) FShared->cancel = true;
    FShared = run;
  }
  FCurrent = run;
  FArrived = 0;
  FWake.notify_all();
}

void TSweepRunner::Cancel() {
  {
    std::lock_guard lock(FMutex);
    if (FShared) FShared->cancel = true;
    FShared.reset();
  }
  FCurrent.reset();
  FArrived = 0;
}

void TSweepRunner::WorkerLoop() {
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this] {
      return FStopping || (FShared && !FShared->cancel && FShared->next < FShared->order.size());
    });
    if (FStopping) return;
    std::shared_ptr<TRun> run = FShared;
    lock.unlock();
    Work(run);
    lock.lock();
  }
}

void TSweepRunner::Work(const std::shared_ptr<TRun>& run) {
  const TSweepJob& job = run->job;
  TTBaum f(job.formula.text);
  f.SetAngleMode(job.formula.angleMode);
  for (const auto& [letter, value] : job.formula.params) f.SetParam(letter, value);

  std::vector<TSweepColumn> batch;
  for (;;) {
    if (run->cancel) return;
    const std::size_t first = run->next.fetch_add(kBatch);
    if (first >= run->order.size()) break;
    const std::size_t last = std::min(first + kBatch, run->order.size());
    for (std::size_t i = first; i < last && !run->cancel; ++i)
      batch.push_back(ComputeSweepColumn(f, job, run->order[i]));
    if (run->cancel) return;
    QMetaObject::invokeMethod(
        this,
        [this, run, columns = std::exchange(batch, {})]() mutable {
          Deliver(run, std::move(columns));
        },
        Qt::QueuedConnection);
  }
}

void TSweepRunner::Deliver(const std::shared_ptr<TRun>& run, std::vector<TSweepColumn> columns) {
  if (run != FCurrent) return;  // cancelled, or replaced by a newer sweep
  FArrived += columns.size();
  emit ColumnsArrived(columns);
  if (FCurrent == run && FArrived == run->order.size()) {
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - run->started;
    emit Finished(took.count());
  }
}
