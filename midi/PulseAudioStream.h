// A low-latency PulseAudio playback stream fed by a FluidSynth synthesizer. The server asks for
// sound as its buffer drains and the synthesizer renders exactly that much, so a note is heard
// within a buffer or two; stopping never waits for the server.
#pragma once

#include <memory>
#include <string>

struct _fluid_synth_t;
struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

class PulseAudioStream {
 public:
  // Connects to the user's server (PULSE_SERVER or the default) and starts playing; nullptr when
  // there is no server or it refuses the stream, with the server's reason in `error`.
  static std::unique_ptr<PulseAudioStream> Start(_fluid_synth_t* synth, double sampleRate,
                                                 int periodFrames, int periods, std::string& error);
  // The server as it names itself, with its version and address: "pulseaudio 16.1 at unix:...".
  const std::string& Server() const { return server_; }
  ~PulseAudioStream();
  PulseAudioStream(const PulseAudioStream&) = delete;
  PulseAudioStream& operator=(const PulseAudioStream&) = delete;

 private:
  PulseAudioStream() = default;
  bool Connect(double sampleRate, int periodFrames, int periods);
  std::string ContextError() const;
  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnServerInfo(pa_context* context, const struct pa_server_info* info, void* self);
  static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);

  _fluid_synth_t* synth_ = nullptr;
  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::string server_;
};
