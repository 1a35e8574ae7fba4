/*
 * Plays synthesizer sound through a PulseAudio server, using a threaded mainloop whose thread runs
 * the callbacks. A caller's thread only stamps and queues messages; when the server wants data,
 * the write callback tells the renderer when the next frame will be heard, then renders straight
 * into the server's memory. An underflow enlarges the buffer and the renderer's latency limit
 * together. Figures that other threads read are atomics, and once the mainloop runs, the context
 * and stream are used only with its lock held.
 */
#include "PulseAudioStream.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Holds the mainloop's lock for a scope; callbacks run with it held.
class MainloopLock {
 public:
  // Not for use inside a callback: libpulse forbids locking from the mainloop's own thread.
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

// The buffer is refilled a quarter at a time; playback starts, and restarts after running short,
// with the first quarter rather than after a full buffer.
pa_buffer_attr BufferAttr(int frames) {
  // For 256 frames this is 2048 bytes, and a quarter of it 512 bytes, or 64 frames.
  const auto bytes = static_cast<std::uint32_t>(frames * kFrameBytes);
  pa_buffer_attr attr;
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = bytes;
  attr.prebuf = bytes / 4;
  attr.minreq = bytes / 4;
  attr.fragsize = static_cast<std::uint32_t>(-1);
  return attr;
}

// The latency a buffer allows past the server's own: what it holds and a tenth more, and a
// millisecond. Measured on a loaded machine, the longest wait was 1.03 to 1.09 times the buffer in
// most runs (6.3 ms with 5.8 ms, 12.2 ms with 11.6 ms, 33 to 36 ms with 35 ms), with single
// delayed blocks far beyond (49 ms with 35 ms).
std::int64_t LatencyLimitNs(int frames, double rate) {
  // Seconds times 1.1e9 gives nanoseconds with the tenth included: 256 frames at 44.1 kHz come to
  // about 6.39 ms, and 7.39 ms with the fixed millisecond.
  return static_cast<std::int64_t>(frames / rate * 1.1e9) + 1'000'000;
}

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Set once the program has said that the server ran short; one line is enough for a session.
std::atomic<bool> shortageReported{false};

}  // namespace

PulseAudioStream::PulseAudioStream(_fluid_synth_t* synth, double sampleRate, PulseBuffer buffer)
    : rate_(sampleRate),
      limits_(buffer),
      renderer_(synth, sampleRate, queue_),
      bufferFrames_(buffer.startFrames) {
  renderer_.LimitLatency(LatencyLimitNs(buffer.startFrames, sampleRate));
}

std::unique_ptr<PulseAudioStream> PulseAudioStream::Start(_fluid_synth_t* synth, double sampleRate,
                                                          PulseBuffer buffer, std::string& error) {
  std::unique_ptr<PulseAudioStream> stream(new PulseAudioStream(synth, sampleRate, buffer));
  if (!stream->Connect()) {
    // The reason has to be read while the context still exists; returning destroys the
    // half-connected stream.
    error = stream->ContextError();
    return nullptr;
  }
  return stream;
}

// Stamping here, not on the audio thread, keeps time spent in the queue from shifting the sound.
// The queue allows one writer, so calls must not overlap.
bool PulseAudioStream::Post(TimedMessage::Kind kind, std::uint32_t message) {
  return queue_.Push({kind, message, SteadyNs()});
}

double PulseAudioStream::BufferSeconds() const {
  return bufferFrames_.load() / rate_;
}

double PulseAudioStream::LatencySeconds() const {
  return latencyNs_.load() / 1e9;
}

std::string PulseAudioStream::ContextError() const {
  if (mainloop_ == nullptr || context_ == nullptr) return "out of memory";
  MainloopLock lock(mainloop_);
  return pa_strerror(pa_context_errno(context_));
}

// Blocks the caller through three stages: context, server information, stream. Each wait gives up
// the lock while asleep, and the callbacks signal to end it. On failure, whatever was already made
// is left to the destructor.
bool PulseAudioStream::Connect() {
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
    // Looked at before each wait: the context may have become ready before the lock was taken, and
    // then no further signal need come.
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(mainloop_);
  }
  // A query that cannot be sent, or brings no information, leaves server_ empty without stopping
  // the stream.
  if (pa_operation* query = pa_context_get_server_info(context_, OnServerInfo, this)) {
    while (pa_operation_get_state(query) == PA_OPERATION_RUNNING) {
      pa_threaded_mainloop_wait(mainloop_);
    }
    pa_operation_unref(query);
  }

  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate_), 2};
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
  stream_ = pa_stream_new_with_proplist(context_, "Notes", &format, nullptr, properties);
  pa_proplist_free(properties);
  if (stream_ == nullptr) return false;
  pa_stream_set_state_callback(stream_, OnStreamState, this);
  pa_stream_set_write_callback(stream_, OnWrite, this);
  pa_stream_set_underflow_callback(stream_, OnUnderflow, this);

  const pa_buffer_attr attr = BufferAttr(bufferFrames_.load());
  // The first flag makes the requested buffer stand for the whole latency, sink included, where
  // the server can manage it. The timing flags keep the latency OnWrite asks for up to date
  // without a round trip.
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

// Copes with a Connect that stopped at any stage. Callbacks are cleared before disconnecting, so
// that none reaches an object being destroyed, and the lock's scope ends before the stop, which
// waits for the mainloop's thread and would deadlock with the lock held.
PulseAudioStream::~PulseAudioStream() {
  if (mainloop_ == nullptr) return;
  {
    MainloopLock lock(mainloop_);
    if (stream_) {
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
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
  // Signalled even without information, since Connect is waiting either way.
  pa_threaded_mainloop_signal(output->mainloop_, 0);
}

void PulseAudioStream::OnWrite(pa_stream* stream, std::size_t bytes, void* self) {
  auto* output = static_cast<PulseAudioStream*>(self);
  const std::int64_t now = SteadyNs();
  pa_usec_t latency = 0;
  int negative = 0;
  std::optional<std::int64_t> heardAt;
  // This fails until the first timing update arrives, and heardAt then stays empty. A latency of
  // 5800 microseconds puts the time 5,800,000 ns after now, or before it when the sign flag is
  // set.
  if (pa_stream_get_latency(stream, &latency, &negative) == 0) {
    const auto latencyNs = static_cast<std::int64_t>(latency) * 1000;
    heardAt = negative ? now - latencyNs : now + latencyNs;
  }
  // That latency holds the sink's own, which a small buffer cannot shorten: the latency's limit
  // is set above it (TimedRenderer.h).
  std::int64_t serverOwn = 0;
  if (const pa_timing_info* timing = pa_stream_get_timing_info(stream)) {
    serverOwn = static_cast<std::int64_t>(timing->sink_usec + timing->transport_usec) * 1000;
  }
  output->renderer_.Observe(now, heardAt, serverOwn);
  output->latencyNs_.store(output->renderer_.LatencyNs());

  // The server may offer less memory than asked for, so this goes on until less than a frame is
  // left: of 2052 bytes, 2048 are asked for and 4 dropped.
  while (bytes >= kFrameBytes) {
    void* buffer = nullptr;
    std::size_t size = bytes - bytes % kFrameBytes;
    if (pa_stream_begin_write(stream, &buffer, &size) < 0 || buffer == nullptr) return;
    size -= size % kFrameBytes;
    if (size == 0) {
      // Hands the memory back unused; looping on would never end, as bytes would not shrink.
      pa_stream_cancel_write(stream);
      return;
    }
    output->renderer_.Render(static_cast<float*>(buffer), static_cast<int>(size / kFrameBytes));
    if (pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    bytes -= size;
  }
}

// With the default limits the buffer goes from 256 to 512, 1024 and then 1536 frames, where
// doubling is cut off; later shortages are only counted. Runs on the same thread as OnWrite, so
// the renderer needs no lock.
void PulseAudioStream::OnUnderflow(pa_stream*, void* self) {
  auto* output = static_cast<PulseAudioStream*>(self);
  ++output->underruns_;
  const int frames = output->bufferFrames_.load();
  if (frames >= output->limits_.maxFrames) return;
  const int grown = std::min(2 * frames, output->limits_.maxFrames);
  output->bufferFrames_.store(grown);
  output->renderer_.LimitLatency(LatencyLimitNs(grown, output->rate_));
  const pa_buffer_attr attr = BufferAttr(grown);
  // The request goes on after its reference is dropped. Waiting here would block the very thread
  // that receives the reply.
  if (pa_operation* operation =
          pa_stream_set_buffer_attr(output->stream_, &attr, nullptr, nullptr)) {
    pa_operation_unref(operation);
  }
  if (!shortageReported.exchange(true)) {
    std::fprintf(stderr,
                 "quendra: sound: the sound server ran short of sound; its buffer grows from "
                 "%.1f ms to %.1f ms\n",
                 frames / output->rate_ * 1e3, grown / output->rate_ * 1e3);
  }
}
