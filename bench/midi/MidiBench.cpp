// Opening the device at start-up (SoundFont load included) and the time from NoteOn to the first
// audible sample at the sound server, recorded from the null sink's monitor. Run under
// tests/support/with-pulse.sh so that PULSE_SERVER and QUENDRA_TEST_SINK are set.
//
// Figures on a shared two-core virtual machine where other builds kept the load at about 4 (no
// quiet moment came): with the buffer held at its start of 5.8 ms, NoteOn to sound took 10.6 to
// 12.4 ms (latency 7.4 ms; 60 to 140 underruns in the 90 notes); as the program runs it, the buffer
// grew to 34.8 ms after 3 to 5 underruns and NoteOn to sound took 25 to 37 ms. With two more busy
// processes (load about 6 to 7): 11.3 to 12.0 ms held at 5.8 ms (120 to 180 underruns), and
// 29.5 to 37.1 ms grown to 34.8 ms (4 to 6 underruns).
#include <benchmark/benchmark.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "FluidSynthOutput.h"
#include "MidiSound.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_OpenOfflineSynth(benchmark::State& state) {
  FluidSynthOptions options;
  options.audioDrivers.clear();
  for (auto _ : state) {
    FluidSynthOutput synth(options);
    if (synth.Open() != MidiOk) {
      state.SkipWithError("the embedded synthesizer did not open");
      return;
    }
    synth.Close();
  }
}
BENCHMARK(BM_OpenOfflineSynth)->Unit(benchmark::kMillisecond);

// The program's start-up as main runs it: the system's devices are listed, the first with voices
// opens and is reset. The shut-down after each is not timed. Without a sound server this times
// the way to silence instead.
void BM_StartUp(benchmark::State& state) {
  bool opened = false;
  for (auto _ : state) {
    std::optional<MidiSoundLifetime> lifetime;
    const Clock::time_point start = Clock::now();
    lifetime.emplace();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    opened = MidiSound::DeviceOpened();
  }
  state.SetLabel(opened ? "device opened" : "no device: silent");
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kRate = 44100;
constexpr int kFragmentFrames = 32;     // what the recorder gets per read, mono
constexpr std::int16_t kAudible = 328;  // 1 % of full scale, -40 dB

struct Recorder {
  pa_simple* stream = nullptr;
  ~Recorder() {
    if (stream) pa_simple_free(stream);
  }
  // Reads one fragment; answers the index of its first audible sample, or -1.
  int Read(bool& ok) {
    std::int16_t samples[kFragmentFrames];
    int error = 0;
    ok = pa_simple_read(stream, samples, sizeof samples, &error) == 0;
    for (int i = 0; ok && i < kFragmentFrames; ++i) {
      if (samples[i] > kAudible || samples[i] < -kAudible) return i;
    }
    return -1;
  }
};

void BM_NoteOnToFirstSample(benchmark::State& state) {
  const char* sink = std::getenv("QUENDRA_TEST_SINK");
  if (std::getenv("PULSE_SERVER") == nullptr || sink == nullptr) {
    state.SkipWithError("needs a sound server: run under tests/support/with-pulse.sh");
    return;
  }
  const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.fragsize = kFragmentFrames * sizeof(std::int16_t);
  const std::string monitor = std::string(sink) + ".monitor";
  Recorder recorder;
  int error = 0;
  recorder.stream = pa_simple_new(nullptr, "midi_bench", PA_STREAM_RECORD, monitor.c_str(),
                                  "latency probe", &format, nullptr, &attr, &error);
  if (recorder.stream == nullptr) {
    state.SkipWithError(pa_strerror(error));
    return;
  }
  // An idle null sink renders far ahead of the clock; a suspend and resume with the recorder
  // attached brings it back to real time.
  const std::string suspend = "pactl suspend-sink " + std::string(sink);
  if (std::system((suspend + " 1").c_str()) != 0 || std::system((suspend + " 0").c_str()) != 0) {
    state.SkipWithError("pactl could not suspend and resume the sink");
    return;
  }

  // Then the built-in synthesizer as the program opens it, kept in view for its stream's figures.
  // The argument is the largest buffer the stream may grow to, in frames: the program's 1536, or
  // the starting 256 to time the small buffer itself, underruns and all.
  FluidSynthOptions options;
  options.pulseBuffer.maxFrames = static_cast<int>(state.range(0));
  auto device = std::make_unique<FluidSynthOutput>(options);
  const FluidSynthOutput* synth = device.get();
  std::vector<std::unique_ptr<MidiOutputDevice>> devices;
  devices.push_back(std::move(device));
  MidiSoundLifetime lifetime(MakeDeviceListPlatform(std::move(devices)));
  if (!MidiSound::DeviceOpened() || synth->Stream() == nullptr) {
    state.SkipWithError("the built-in synthesizer did not open on the sound server");
    return;
  }

  bool ok = true;
  for (auto _ : state) {
    // Wait for 200 ms of silence so the last note's tail is not taken for the new one.
    for (int quiet = 0; ok && quiet < kRate / 5 / kFragmentFrames;) {
      quiet = recorder.Read(ok) < 0 ? quiet + 1 : 0;
    }
    const Clock::time_point sent = Clock::now();
    NoteOn(0, 70, 100);
    int first = -1;
    Clock::time_point heard;
    const Clock::time_point giveUp = sent + std::chrono::seconds(2);
    while (ok && first < 0 && Clock::now() < giveUp) {
      first = recorder.Read(ok);
      heard = Clock::now();
    }
    NoteOff(0, 70, 100);
    if (!ok || first < 0) {
      state.SkipWithError("the note never reached the recorder");
      return;
    }
    // The read returns when its fragment is full; the audible sample came that much earlier.
    const double seconds = std::chrono::duration<double>(heard - sent).count() -
                           static_cast<double>(kFragmentFrames - 1 - first) / kRate;
    state.SetIterationTime(seconds);
  }
  // What the stream settled on: its buffer, the constant latency it gives every message, and how
  // often the server ran short meanwhile.
  state.counters["buffer_ms"] = synth->Stream()->BufferSeconds() * 1e3;
  state.counters["latency_ms"] = synth->Stream()->LatencySeconds() * 1e3;
  state.counters["underruns"] = synth->Stream()->Underruns();
}
BENCHMARK(BM_NoteOnToFirstSample)
    ->ArgName("max_frames")
    ->Arg(FluidSynthOptions().pulseBuffer.maxFrames)
    ->Arg(FluidSynthOptions().pulseBuffer.startFrames)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
