#include "BackEndLog.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

// Audio threads of FluidSynth may log while the main thread starts or ends a capture; the mutex
// makes the hand-over safe. The libraries log only on failures, never per sample, so the lock
// costs an audio thread nothing in normal play.
struct BackEndLogSink {
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static BackEndLog*& Current() {
    static BackEndLog* current = nullptr;
    return current;
  }

  static void FromFluidSynth(int level, const char* message, void*) {
    std::lock_guard lock(Mutex());
    if (BackEndLog* log = Current()) {
      log->fluidSynth_.emplace_back(message ? message : "");
    } else if (level == FLUID_PANIC) {
      std::fprintf(stderr, "fluidsynth: panic: %s\n", message ? message : "");
    }
  }

  static void FromAlsa(const char*, int, const char*, int error, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = text;
    if (error != 0) message += std::string(": ") + snd_strerror(error);
    std::lock_guard lock(Mutex());
    if (BackEndLog* log = Current()) log->alsa_.push_back(std::move(message));
  }
};

void RouteBackEndLogs() {
  static const bool routed = [] {
    fluid_set_log_function(FLUID_PANIC, BackEndLogSink::FromFluidSynth, nullptr);
    fluid_set_log_function(FLUID_ERR, BackEndLogSink::FromFluidSynth, nullptr);
    // Warnings are about real-time priorities and locked memory a desktop user rarely has; they
    // explain no silence.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
    snd_lib_error_set_handler(BackEndLogSink::FromAlsa);
    return true;
  }();
  (void)routed;
}

BackEndLog::BackEndLog() {
  RouteBackEndLogs();
  std::lock_guard lock(BackEndLogSink::Mutex());
  outer_ = BackEndLogSink::Current();
  BackEndLogSink::Current() = this;
}

BackEndLog::~BackEndLog() {
  std::lock_guard lock(BackEndLogSink::Mutex());
  BackEndLogSink::Current() = outer_;
  if (outer_) {
    outer_->fluidSynth_.insert(outer_->fluidSynth_.end(), fluidSynth_.begin(), fluidSynth_.end());
    outer_->alsa_.insert(outer_->alsa_.end(), alsa_.begin(), alsa_.end());
  }
}

std::string BackEndLog::Summary() const {
  std::lock_guard lock(BackEndLogSink::Mutex());
  std::string summary;
  auto add = [&](const std::string& message) {
    if (message.empty() || summary.find(message) != std::string::npos) return;
    if (!summary.empty()) summary += "; ";
    summary += message;
  };
  for (const std::string& message : fluidSynth_) add(message);
  if (!alsa_.empty()) add(alsa_.back());
  return summary;
}
