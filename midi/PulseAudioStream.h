// A low-latency PulseAudio playback stream fed by a FluidSynth synthesizer. Messages reach the
// synthesizer through a lock-free queue with the time they were sent, and the audio thread plays
// each on its own frame, a constant latency after it was sent (TimedRenderer.h). The buffer starts
// small and doubles, up to a limit, whenever the server reports that it ran short; the first time,
// one line on standard error says so. Stopping never waits for the server.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TimedMessageQueue.h"
#include "TimedRenderer.h"

struct _fluid_synth_t;
struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

struct PulseBuffer {
  // 256 frames at 44.1 kHz is 5.8 ms, which a quiet machine keeps filled; 1536 frames (35 ms)
  // played without gaps on a loaded two-core machine.
  int startFrames = 256;
  int maxFrames = 1536;
};

class PulseAudioStream {
 public:
  // Connects to the user's server (PULSE_SERVER or the default) and starts playing; nullptr when
  // there is no server or it refuses the stream, with the server's reason in `error`.
  static std::unique_ptr<PulseAudioStream> Start(_fluid_synth_t* synth, double sampleRate,
                                                 PulseBuffer buffer, std::string& error);
  ~PulseAudioStream();
  PulseAudioStream(const PulseAudioStream&) = delete;
  PulseAudioStream& operator=(const PulseAudioStream&) = delete;

  // Hands a message to the audio thread, stamped with the time now; false when the queue is full.
  bool Post(TimedMessage::Kind kind, std::uint32_t message = 0);

  // The server as it names itself, with its version and address: "pulseaudio 16.1 at unix:...".
  const std::string& Server() const { return server_; }
  // The buffer asked of the server now, the latency from a message to its sound, and how often
  // the server ran short.
  double BufferSeconds() const;
  double LatencySeconds() const;
  int Underruns() const { return underruns_.load(); }

 private:
  PulseAudioStream(_fluid_synth_t* synth, double sampleRate, PulseBuffer buffer);
  bool Connect();
  std::string ContextError() const;
  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnServerInfo(pa_context* context, const struct pa_server_info* info, void* self);
  static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);
  static void OnUnderflow(pa_stream* stream, void* self);

  double rate_;
  PulseBuffer limits_;
  TimedMessageQueue queue_;
  TimedRenderer renderer_;  // only on the audio thread
  std::atomic<int> bufferFrames_;
  std::atomic<std::int64_t> latencyNs_{0};
  std::atomic<int> underruns_{0};
  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::string server_;
};
