/*
 * Runs one job at a time on a worker thread and hands its result to the thread that runs the
 * timer. Start leaves a job in FWaiting, Loop takes it and runs it unlocked, and Collect picks up
 * the function the job returned. A cancelled job's result is dropped because its flag is set and
 * tested under the same mutex.
 */
#include "BackgroundWork.h"

#include <chrono>
#include <utility>

#include "ThreadCaches.h"
#include "WorkerThread.h"

TBackgroundWork::TBackgroundWork(QObject* parent) : QObject(parent) {
  FCollector.setInterval(kCollectInterval);
  connect(&FCollector, &QTimer::timeout, this, &TBackgroundWork::Collect);
  FThread = std::thread([this] {
    LowerThisThreadsPriority();
    Loop();
    // The readout's check for a cycle reached only by rounding runs in MPFR, whose caches are
    // this thread's own.
    FreePreciseThreadCaches();
  });
}

TBackgroundWork::~TBackgroundWork() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
    if (FCurrent) FCurrent->cancel = true;
  }
  FWake.notify_all();
  FThread.join();
}

void TBackgroundWork::Start(TWork work) {
  auto job = std::make_shared<TJob>();
  job->work = std::move(work);
  {
    std::lock_guard lock(FMutex);
    if (FCurrent) FCurrent->cancel = true;
    FWaiting = job;
    FDoneJob.reset();
    FDone = nullptr;
  }
  // Set outside the lock because the worker never touches FCurrent: Loop works only on its own
  // pointer to the job.
  FCurrent = job;
  FCollector.start();
  FWake.notify_all();
}

void TBackgroundWork::Cancel() {
  {
    std::lock_guard lock(FMutex);
    if (FCurrent) FCurrent->cancel = true;
    FWaiting.reset();
    FDoneJob.reset();
    FDone = nullptr;
  }
  FCurrent.reset();
  FCollector.stop();
}

void TBackgroundWork::Loop() {
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this] { return FStopping || FWaiting != nullptr; });
    if (FStopping) return;
    std::shared_ptr<TJob> job = std::exchange(FWaiting, nullptr);
    lock.unlock();
    std::function<void()> done = job->work(job->cancel);
    lock.lock();
    if (!job->cancel) {
      FDoneJob = job;
      FDone = std::move(done);
    }
  }
}

void TBackgroundWork::Collect() {
  std::function<void()> done;
  {
    std::lock_guard lock(FMutex);
    if (FDoneJob == nullptr || FDoneJob != FCurrent) return;
    FDoneJob.reset();
    done = std::exchange(FDone, nullptr);
  }
  // Cleared before `done` runs: a Start made inside it sets FCurrent and the timer again, and
  // clearing afterwards would lose that job.
  FCurrent.reset();
  FCollector.stop();
  // The result may start the next job.
  if (done) done();
}
