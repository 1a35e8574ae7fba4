#include "BackgroundWork.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <utility>

#include "ThreadCaches.h"

namespace {

// As the sweep workers: below the window's thread and the synthesizer's.
constexpr int kWorkerNice = 5;
constexpr auto kCollectInterval = std::chrono::milliseconds(10);

}  // namespace

TBackgroundWork::TBackgroundWork(QObject* parent) : QObject(parent) {
  FCollector.setInterval(kCollectInterval);
  connect(&FCollector, &QTimer::timeout, this, &TBackgroundWork::Collect);
  FThread = std::thread([this] {
    // On Linux a thread's nice value is its own; failure only leaves the normal priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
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
  FCurrent.reset();
  FCollector.stop();
  // The result may start the next job.
  if (done) done();
}
