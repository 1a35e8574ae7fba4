// The built program heard through a real sound server: run under tests/support/with-pulse.sh,
// which gives a private PulseAudio server whose null sink's monitor is recorded here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "AudioAnalysis.h"
#include "FluidSynthOutput.h"
#include "MidiSound.h"
#include "QuendraUnderTest.h"
#include "SinkRecording.h"

namespace {

constexpr int kRate = kSinkRate;
constexpr double kNoteSeconds = 0.240;  // the program's default note length
// A recording is made again, up to this many times, when the machine was too busy for smooth
// sound; the best take counts.
constexpr int kTakes = 5;

// The notes orbit 1 plays with the default settings, worked out here from the formula itself:
// x' = 3.83 x (1 - x) from 0.4, range 24 around note 60, rounding half to even.
std::vector<int> DefaultOrbitOneNotes(int count) {
  std::vector<int> notes;
  double x = 0.4;
  for (int i = 0; i < count; ++i) {
    x = 3.83 * x * (1 - x);
    notes.push_back(static_cast<int>(std::nearbyint(24 * x)) - 12 + 60);
  }
  return notes;
}

struct Take {
  bool streamOpened = false;  // the program had its own stream on the server
  ExitStatus end;             // after Alt+S in the middle of the run
  std::string errorOutput;
  Recording sound;
};

// A run as a user makes it, with what the sink played meanwhile: `prepare` sets the window up,
// then "Adiante!" plays for `playing` until Alt+S.
Take RecordRun(XServer& x, const std::string& sink,
               const std::function<void(QuendraUnderTest&)>& prepare,
               std::chrono::milliseconds playing) {
  SinkRecording recording(sink);
  Take take;
  QuendraUnderTest app(x);
  const std::string pidProperty =
      "application.process.id = \"" + std::to_string(app.Process().Pid()) + "\"";
  take.streamOpened = WaitUntil(
      [&] {
        return Pactl({"list", "sink-inputs"}).out.find(pidProperty) != std::string::npos;
      },
      5s);
  prepare(app);
  app.Click(layout::kAdiante);
  std::this_thread::sleep_for(playing);
  x.Keys(app.Window(), {"alt+s"});
  take.end = app.WaitForEnd();
  take.errorOutput = app.ErrorOutput();
  std::this_thread::sleep_for(300ms);
  take.sound = recording.Finish();
  return take;
}

Take RecordDefaultRun(XServer& x, const std::string& sink) {
  return RecordRun(
      x, sink, [](QuendraUnderTest&) {}, 3500ms);  // a dozen notes or so
}

TEST(Sound, ADefaultRunPlaysOrbitOneThroughTheEmbeddedSynthesizer) {
  const std::string sink = RequiredEnv("QUENDRA_TEST_SINK");
  RequiredEnv("PULSE_SERVER");
  XServer x;

  // A server that waits for a late synthesizer plays silence. On a machine too busy for smooth
  // sound the run is made again, up to kTakes times, and every take says how much it lost.
  Take take;
  std::optional<double> onset;
  for (int attempt = 1; attempt <= kTakes; ++attempt) {
    take = RecordDefaultRun(x, sink);
    onset = FirstOnset(take.sound, 0.005);
    if (!onset) break;
    Dropouts d = CountDropouts(take.sound, *onset, std::min(take.sound.Seconds(), *onset + 3.0));
    std::cout << "take " << attempt << ": " << d.count << " dropouts in the first 3 s of sound, "
              << d.seconds * 1000 << " ms in all\n";
    if (d.seconds < 0.02) break;
  }
  EXPECT_TRUE(take.streamOpened) << "the program opened no audio stream on the sound server:\n"
                                 << take.errorOutput;
  EXPECT_TRUE(take.end.Success()) << "\"&Saír\" during a run: " << take.end.Describe();
  const Recording& r = take.sound;
  ASSERT_GT(r.Seconds(), 2.0) << "the recording is too short";
  ASSERT_TRUE(onset.has_value()) << "the recording of the sink is silent";

  // The first note is 70 (466.16 Hz), measured where the server played it without a dropout.
  Span clean = LongestUnbroken(r, *onset + 0.01, *onset + kNoteSeconds - 0.01);
  ASSERT_GT(clean.Length(), 0.04) << "the first note is broken up by dropouts";
  EXPECT_NEAR(DominantFrequency(r, clean.from, clean.to), MidiNoteFrequency(70), 3.0);

  // The first notes in the formula's order (orbit 2 plays the same notes for many steps yet).
  const std::vector<int> expected = DefaultOrbitOneNotes(6);
  ASSERT_EQ(expected.front(), 70);
  std::vector<int> heard = NoteSequence(r, *onset, std::min(r.Seconds(), *onset + 3.0));
  ASSERT_GE(heard.size(), expected.size())
      << "too few notes heard: " << ::testing::PrintToString(heard);
  heard.resize(expected.size());
  EXPECT_EQ(heard, expected);
}

// The onsets after the longest pause between two of them: those of the second run.
std::vector<double> AfterLongestPause(const std::vector<double>& onsets) {
  std::size_t from = 0;
  double longest = 0;
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    if (onsets[i] - onsets[i - 1] > longest) longest = onsets[i] - onsets[i - 1], from = i;
  }
  return {onsets.begin() + static_cast<std::ptrdiff_t>(from), onsets.end()};
}

// The same notes as a run plays them, rendered offline by the same synthesizer and SoundFont on an
// exact grid: note-ons `spacing` apart, each released just before the next.
Recording RenderOnAGrid(const std::vector<int>& notes, double spacing) {
  FluidSynthOptions options;
  options.audioDrivers.clear();
  options.sampleRate = kRate;
  FluidSynthOutput synth(options);
  if (synth.Open() != MidiOk) throw std::runtime_error("offline synthesizer: " + synth.Explain());
  Recording r;
  auto render = [&](int frames) {
    std::vector<float> left(frames), right(frames);
    synth.Render(left.data(), right.data(), frames);
    for (int i = 0; i < frames; ++i) r.samples.push_back(0.5f * (left[i] + right[i]));
  };
  const int step = static_cast<int>(std::lround(spacing * kRate));
  render(kRate / 2);
  for (int note : notes) {
    synth.ShortMsg(0x00640090u | static_cast<std::uint32_t>(note) << 8);
    render(step - 10);
    synth.ShortMsg(0x00640080u | static_cast<std::uint32_t>(note) << 8);
    render(10);
  }
  render(kRate / 2);
  return r;
}

// A take as good as the offline rendering: no gaps, its notes as tight on the grid (give or take
// 1.5 ms for the detector), and hardly more onsets off the grid nor fewer on it. Onsets more than
// 15 ms off are left out of the percentile, so notes that jitter that far must show as strays.
bool AsGoodAsOffline(const GridFit& live, const Dropouts& gaps, const GridFit& offline) {
  return gaps.count == 0 && live.p90 <= offline.p90 + 0.0015 && live.strays <= offline.strays + 2 &&
         live.onsets >= offline.onsets - 3;
}

// Of two takes, the one with fewer gaps, then fewer strays and missing notes past what the offline
// rendering allows, then the tighter.
bool BetterTake(const GridFit& fit, const Dropouts& gaps, const GridFit& best,
                const Dropouts& bestGaps, const GridFit& offline) {
  auto rank = [&](const GridFit& f, const Dropouts& d) {
    return std::make_tuple(d.count, std::max(0, f.strays - (offline.strays + 2)),
                           std::max(0, offline.onsets - 3 - f.onsets), f.p90);
  };
  return rank(fit, gaps) < rank(best, bestGaps);
}

// The final word on the best take, with what it measured.
void ExpectAsGoodAsOffline(const GridFit& live, const Dropouts& gaps, const GridFit& offline) {
  EXPECT_EQ(gaps.count, 0) << gaps.seconds * 1e3 << " ms of gaps";
  EXPECT_LE(live.p90, offline.p90 + 0.0015)
      << "live " << live.p90 * 1e3 << " ms against offline " << offline.p90 * 1e3 << " ms";
  EXPECT_LE(live.strays, offline.strays + 2)
      << live.strays << " onsets more than 15 ms off the grid against " << offline.strays
      << " offline: notes that do not keep the rhythm";
  EXPECT_GE(live.onsets, offline.onsets - 3)
      << live.onsets << " onsets on the grid against " << offline.onsets << " offline";
}

// Plays the notes one every `spacing` from `start` on the steady clock, each released just before
// the next, as exactly as this thread can keep time: it sleeps to within a millisecond and spins.
void PlayOnAGrid(const std::vector<int>& notes, std::chrono::steady_clock::time_point start,
                 std::chrono::microseconds spacing) {
  auto waitUntil = [](std::chrono::steady_clock::time_point t) {
    std::this_thread::sleep_until(t - 1ms);
    while (std::chrono::steady_clock::now() < t) {
    }
  };
  for (std::size_t i = 0; i < notes.size(); ++i) {
    waitUntil(start + i * spacing);
    NoteOn(0, static_cast<std::uint8_t>(notes[i]), 100);
    waitUntil(start + (i + 1) * spacing - 1ms);
    NoteOff(0, static_cast<std::uint8_t>(notes[i]), 100);
  }
}

// The built-in synthesizer alone, without the window's own timing: notes sent on an exact grid of
// 100 ms, after a first batch of four seconds that lets the stream settle its buffer, sound on that
// grid as closely as the same notes rendered offline (give or take 1.5 ms for the detector),
// without gaps.
TEST(Sound, TheBuiltInSynthesizerKeepsTheRhythmOfItsMessages) {
  const std::string sink = RequiredEnv("QUENDRA_TEST_SINK");
  RequiredEnv("PULSE_SERVER");
  if (DefaultSoundFontPath().empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  ScratchDir scratch;
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  const std::string files = keep ? keep : scratch.Path();
  const std::vector<int> notes = DefaultOrbitOneNotes(45);
  const GridFit offline =
      FitEvenGrid(DetectOnsets(RenderOnAGrid(notes, 0.100), files + "/module-offline.wav"), 0.100);

  GridFit live;
  Dropouts gaps;
  for (int attempt = 1; attempt <= kTakes; ++attempt) {
    SinkRecording recording(sink);
    {
      MidiSoundLifetime midi;
      ASSERT_TRUE(MidiSound::DeviceOpened());
      PlayOnAGrid(std::vector<int>(notes.begin(), notes.begin() + 40),
                  std::chrono::steady_clock::now() + 500ms, 100ms);
      std::this_thread::sleep_for(800ms);
      PlayOnAGrid(notes, std::chrono::steady_clock::now() + 100ms, 100ms);
      std::this_thread::sleep_for(300ms);
    }
    const Recording sound = recording.Finish();
    const std::vector<double> onsets =
        AfterLongestPause(DetectOnsets(sound, files + "/module-live.wav"));
    const GridFit fit = FitEvenGrid(onsets, 0.100);
    const Dropouts nextGaps =
        onsets.empty() ? Dropouts{} : CountDropouts(sound, onsets.front(), onsets.back() + 0.1);
    std::cout << "take " << attempt << ": " << fit.onsets << " onsets on the grid, " << fit.strays
              << " strays, 90% within " << fit.p90 * 1e3 << " ms (offline " << offline.onsets
              << ", " << offline.strays << ", " << offline.p90 * 1e3 << " ms); " << nextGaps.count
              << " gaps\n";
    if (attempt == 1 || BetterTake(fit, nextGaps, live, gaps, offline)) {
      live = fit, gaps = nextGaps;
    }
    if (AsGoodAsOffline(live, gaps, offline)) break;
  }
  ASSERT_GE(live.onsets, 25) << "too few notes found in the recording";
  ExpectAsGoodAsOffline(live, gaps, offline);
}

// A run of 100 ms notes of orbit 1 alone, after a first run: every note must start on an even grid
// as closely as the same notes rendered offline do (the onset detector's own spread), give or take
// 1.5 ms for the detector, and the sound must have no gaps.
TEST(Sound, ShortNotesFallOnAnEvenGridAsTightlyAsAnOfflineRendering) {
  const std::string sink = RequiredEnv("QUENDRA_TEST_SINK");
  RequiredEnv("PULSE_SERVER");
  if (DefaultSoundFontPath().empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  XServer x;
  ScratchDir scratch;
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");  // for a look after a failure
  const std::string files = keep ? keep : scratch.Path();
  constexpr double kSpacing = 0.100;

  const std::vector<double> offlineOnsets =
      DetectOnsets(RenderOnAGrid(DefaultOrbitOneNotes(45), kSpacing), files + "/grid-offline.wav");
  const GridFit offline = FitEvenGrid(offlineOnsets, kSpacing);
  std::cout << "offline: " << offline.onsets << " onsets on the grid, " << offline.strays
            << " strays, 90% within " << offline.p90 * 1e3 << " ms\n";
  ASSERT_GE(offline.onsets, 25) << "the detector missed most of the offline notes";

  // Every take says what it measured.
  Take take;
  GridFit live;
  Dropouts gaps;
  for (int attempt = 1; attempt <= kTakes; ++attempt) {
    Take next = RecordRun(
        x, sink,
        [](QuendraUnderTest& app) {
          app.SetText(layout::kNoteLength, "100");
          app.Click(layout::kCheck2);
          // A first run lets the stream settle its buffer to the machine, as a user's first run
          // does; the run measured is the second.
          app.Click(layout::kAdiante);
          std::this_thread::sleep_for(4000ms);
          app.Click(layout::kPara);
          std::this_thread::sleep_for(800ms);
        },
        4500ms);
    const std::vector<double> onsets =
        AfterLongestPause(DetectOnsets(next.sound, files + "/grid-live.wav"));
    const GridFit fit = FitEvenGrid(onsets, kSpacing);
    // Up to the last note's start: Alt+S ends the program, and its sound, in the middle of a note.
    const Dropouts nextGaps =
        onsets.empty() ? Dropouts{} : CountDropouts(next.sound, onsets.front(), onsets.back());
    std::cout << "take " << attempt << ": " << fit.onsets << " onsets on the grid, " << fit.strays
              << " strays, spacing " << fit.spacing * 1e3 << " ms, 90% within " << fit.p90 * 1e3
              << " ms; " << nextGaps.count << " gaps\n"
              << next.errorOutput;
    const bool better = attempt == 1 || BetterTake(fit, nextGaps, live, gaps, offline);
    if (better) take = std::move(next), live = fit, gaps = nextGaps;
    if (AsGoodAsOffline(live, gaps, offline)) break;
  }
  EXPECT_TRUE(take.end.Success()) << take.end.Describe();
  ASSERT_GE(live.onsets, 25) << "too few notes found in the recording";
  ExpectAsGoodAsOffline(live, gaps, offline);
}

}  // namespace
