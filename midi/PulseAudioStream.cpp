#include "PulseAudioStream.h"

#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

namespace {

// Holds the mainloop's lock for a scope; callbacks run with it held.
class MainloopLock {
 public:
  explicit MainloopLock(pa_threaded_mainloop* mainloop) : mainloop_(mainloop) {
    pa_threaded_mainloop_lock(mainloop_);
  }
  ~MainloopLock() { pa_threaded_mainloop_unlock(mainloop_); }
  MainloopLock(const MainloopLock&) = delete;
  MainloopLock& operator=(const MainloopLock&) = delete;

 private:
  pa_threaded_mainloop* mainloop_;
};

constexpr std::size_t kFrameBytes = 2 * sizeof(float);  // interleaved stereo

}  // namespace

std::unique_ptr<PulseAudioStream> PulseAudioStream::Start(_fluid_synth_t* synth, double sampleRate,
                                                          int periodFrames, int periods,
                                                          std::string& error) {
  std::unique_ptr<PulseAudioStream> stream(new PulseAudioStream);
  stream->synth_ = synth;
  if (!stream->Connect(sampleRate, periodFrames, periods)) {
    error = stream->ContextError();
    return nullptr;
  }
  return stream;
}

std::string PulseAudioStream::ContextError() const {
  if (mainloop_ == nullptr || context_ == nullptr) return "out of memory";
  MainloopLock lock(mainloop_);
  return pa_strerror(pa_context_errno(context_));
}

bool PulseAudioStream::Connect(double sampleRate, int periodFrames, int periods) {
  mainloop_ = pa_threaded_mainloop_new();
  if (mainloop_ == nullptr) return false;
  context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Quendra");
  if (context_ == nullptr) return false;
  pa_context_set_state_callback(context_, OnContextState, this);
  // Like any client: the user's server settings decide, including whether to spawn one.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) return false;
  if (pa_threaded_mainloop_start(mainloop_) < 0) return false;

  MainloopLock lock(mainloop_);
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(mainloop_);
  }
  if (pa_operation* query = pa_context_get_server_info(context_, OnServerInfo, this)) {
    while (pa_operation_get_state(query) == PA_OPERATION_RUNNING) {
      pa_threaded_mainloop_wait(mainloop_);
    }
    pa_operation_unref(query);
  }

  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), 2};
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
  stream_ = pa_stream_new_with_proplist(context_, "Notes", &format, nullptr, properties);
  pa_proplist_free(properties);
  if (stream_ == nullptr) return false;
  pa_stream_set_state_callback(stream_, OnStreamState, this);
  pa_stream_set_write_callback(stream_, OnWrite, this);

  // The buffer holds a few periods and is refilled a period at a time; playback starts with the
  // first period rather than after a full buffer.
  const std::uint32_t periodBytes = static_cast<std::uint32_t>(periodFrames * kFrameBytes);
  pa_buffer_attr attr;
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = periodBytes * static_cast<std::uint32_t>(periods);
  attr.prebuf = periodBytes;
  attr.minreq = periodBytes;
  attr.fragsize = static_cast<std::uint32_t>(-1);
  const auto flags = static_cast<pa_stream_flags_t>(
      PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
    return false;
  }
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return true;
    if (!PA_STREAM_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(mainloop_);
  }
}

PulseAudioStream::~PulseAudioStream() {
  if (mainloop_ == nullptr) return;
  {
    MainloopLock lock(mainloop_);
    if (stream_) {
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
  }
  pa_threaded_mainloop_stop(mainloop_);
  pa_threaded_mainloop_free(mainloop_);
}

void PulseAudioStream::OnContextState(pa_context*, void* self) {
  pa_threaded_mainloop_signal(static_cast<PulseAudioStream*>(self)->mainloop_, 0);
}

void PulseAudioStream::OnStreamState(pa_stream*, void* self) {
  pa_threaded_mainloop_signal(static_cast<PulseAudioStream*>(self)->mainloop_, 0);
}

void PulseAudioStream::OnServerInfo(pa_context* context, const pa_server_info* info, void* self) {
  auto* output = static_cast<PulseAudioStream*>(self);
  if (info) {
    output->server_ = std::string(info->server_name) + " " + info->server_version;
    if (const char* address = pa_context_get_server(context)) {
      output->server_ += std::string(" at ") + address;
    }
  }
  pa_threaded_mainloop_signal(output->mainloop_, 0);
}

void PulseAudioStream::OnWrite(pa_stream* stream, std::size_t bytes, void* self) {
  auto* output = static_cast<PulseAudioStream*>(self);
  while (bytes >= kFrameBytes) {
    void* buffer = nullptr;
    std::size_t size = bytes - bytes % kFrameBytes;
    if (pa_stream_begin_write(stream, &buffer, &size) < 0 || buffer == nullptr) return;
    size -= size % kFrameBytes;
    if (size == 0) {
      pa_stream_cancel_write(stream);
      return;
    }
    auto* samples = static_cast<float*>(buffer);
    const int frames = static_cast<int>(size / kFrameBytes);
    fluid_synth_write_float(output->synth_, frames, samples, 0, 2, samples, 1, 2);
    if (pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    bytes -= size;
  }
}
