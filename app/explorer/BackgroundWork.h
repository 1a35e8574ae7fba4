// Work of the explorer that can take long (the readout's period, the range of a new letter, the
// range of x a sweep spans) done away from the window's thread, so that a formula being typed, a
// dragged slider or a long period search never freezes the window. One job at a time on a thread
// of its own: a new job cancels the one before (its flag is set, and its result never arrives).
//
// The result is a function the window's thread runs. As the sweep runner does, the worker leaves
// it under the object's own mutex and a timer on the window's thread collects it, so that every
// hand-over is one ThreadSanitizer checks, at the price of up to one timer interval (10 ms).
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TBackgroundWork : public QObject {
  Q_OBJECT

 public:
  // Runs on the worker with the job's cancel flag, which it polls; returns what the window's
  // thread then does with the result (nothing, if empty).
  using TWork = std::function<std::function<void()>(const std::atomic<bool>& cancel)>;

  explicit TBackgroundWork(QObject* parent = nullptr);
  ~TBackgroundWork() override;

  void Start(TWork work);
  void Cancel();
  // A job was started and its result has not been delivered (nor the job cancelled).
  bool Busy() const { return FCurrent != nullptr; }

 private:
  struct TJob {
    TWork work;
    std::atomic<bool> cancel{false};
  };

  void Loop();
  void Collect();

  std::mutex FMutex;
  std::condition_variable FWake;
  std::shared_ptr<TJob> FWaiting;  // started, not yet taken by the worker (under FMutex)
  std::shared_ptr<TJob> FDoneJob;  // the job whose result waits to be collected (under FMutex)
  std::function<void()> FDone;     // that result (under FMutex)
  bool FStopping = false;          // under FMutex
  std::shared_ptr<TJob> FCurrent;  // the window thread's latest job
  QTimer FCollector;
  std::thread FThread;
};
