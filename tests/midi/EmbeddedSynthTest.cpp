// The embedded synthesizer rendered offline: the module's messages must sound the notes they name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "FluidSynthOutput.h"
#include "MidiSound.h"
#include "PitchAnalysis.h"

namespace {

constexpr double kRate = 44100.0;

FluidSynthOptions Offline() {
  FluidSynthOptions options;
  options.audioDrivers.clear();
  options.sampleRate = kRate;
  return options;
}

// The module started on a platform whose one device is an offline synthesizer, which the test
// keeps a view of to render what the module sent.
class EmbeddedSynth : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DefaultSoundFontPath().empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    auto device = std::make_unique<FluidSynthOutput>(Offline());
    synth_ = device.get();
    std::vector<std::unique_ptr<MidiOutputDevice>> devices;
    devices.push_back(std::move(device));
    lifetime_ = std::make_unique<MidiSoundLifetime>(MakeDeviceListPlatform(std::move(devices)));
    ASSERT_TRUE(MidiSound::DeviceOpened());
  }

  // Mono mix of the next seconds of sound.
  std::vector<float> Render(double seconds) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<float> left(frames), right(frames), mix(frames);
    EXPECT_TRUE(synth_->Render(left.data(), right.data(), frames));
    for (int i = 0; i < frames; ++i) mix[i] = 0.5f * (left[i] + right[i]);
    return mix;
  }

  FluidSynthOutput* synth_ = nullptr;
  std::unique_ptr<MidiSoundLifetime> lifetime_;
};

TEST_F(EmbeddedSynth, NoteOnSoundsItsPitchAndNoteOffFadesToSilence) {
  EXPECT_LT(Rms(Render(0.2)), 1e-6) << "a freshly opened synthesizer is silent";
  NoteOn(0, 70, 100);
  Render(0.05);  // past the attack
  const std::vector<float> held = Render(1.0);
  EXPECT_NEAR(DominantFrequency(held, kRate, 50.0, 2000.0), 466.16, 2.0);
  const double heldLevel = Rms(held);
  EXPECT_GT(heldLevel, 1e-3);

  NoteOff(0, 70, 100);
  Render(3.0);  // release and reverb tail
  EXPECT_LT(Rms(Render(0.5)), heldLevel * 1e-3);
}

TEST_F(EmbeddedSynth, RunningStatusMessagesSoundTheirNotes) {
  // One message with a status byte and two without, as a step of a run sends them.
  NoteOn(0, 60, 100);
  NoteOn(0, 64, 100);
  NoteOn(0, 67, 100);
  ASSERT_EQ(MidiSound::LastStatus(), 0x90);
  Render(0.05);
  const std::vector<float> chord = Render(1.0);
  const std::vector<double> windowed = HannWindowed(chord);
  const double loudest = MagnitudeAt(windowed, NoteFrequency(60), kRate);
  for (int note : {64, 67}) {
    EXPECT_GT(MagnitudeAt(windowed, NoteFrequency(note), kRate), 0.2 * loudest) << "note " << note;
  }
  // Between the chord's notes there is little.
  for (int note : {62, 66}) {
    EXPECT_LT(MagnitudeAt(windowed, NoteFrequency(note), kRate), 0.1 * loudest) << "note " << note;
  }

  NoteOff(0, 60, 100);
  NoteOff(0, 64, 100);
  NoteOff(0, 67, 100);
  Render(3.0);
  EXPECT_LT(Rms(Render(0.5)), Rms(chord) * 1e-3) << "every running-status note-off ended its note";
}

TEST_F(EmbeddedSynth, ResetSilencesEveryChannel) {
  NoteOn(0, 60, 100);
  NoteOn(9, 38, 100);
  NoteOn(15, 72, 100);
  const double level = Rms(Render(0.3));
  ASSERT_GT(level, 1e-3);
  ASSERT_EQ(synth_->Reset(), MidiOk);
  Render(3.0);
  EXPECT_LT(Rms(Render(0.5)), level * 1e-3);
}

TEST(EmbeddedSynthOpen, FailsWithoutSoundFontOrWithoutAudioAndStaysQuiet) {
  FluidSynthOptions missingFont = Offline();
  missingFont.soundFont = "/nonexistent/quendra.sf2";

  // Pointing PulseAudio at a socket that does not exist makes its driver fail on any machine.
  setenv("PULSE_SERVER", "unix:/nonexistent/quendra-pulse", 1);
  FluidSynthOptions noServer;
  noServer.audioDrivers = {"pulseaudio", "no-such-driver"};

  for (FluidSynthOptions& options : {std::ref(missingFont), std::ref(noServer)}) {
    FluidSynthOutput synth(options);
    ::testing::internal::CaptureStderr();
    EXPECT_NE(synth.Open(), MidiOk);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(synth.ShortMsg(0x00643C90), MidiInvalidHandle) << "a failed open leaves it closed";
  }
  unsetenv("PULSE_SERVER");
}

TEST(EmbeddedSynthOpen, OffersThePolyphonyAsVoices) {
  EXPECT_EQ(FluidSynthOutput(Offline()).Caps().voices, 256);
}

}  // namespace
