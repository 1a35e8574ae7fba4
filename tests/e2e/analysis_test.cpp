// The sound check's ears, proved on sound whose notes are known: pure and harmonic tones made
// here, and the real piano of the General MIDI SoundFont rendered offline by FluidSynth.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "AudioAnalysis.h"

namespace {

constexpr int kRate = 44100;

// A tone of `seconds` with the given partial amplitudes (partial h at h times `hz`).
void AppendTone(Recording& r, double hz, double seconds, std::vector<double> partials) {
  const auto n = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    double v = 0;
    for (std::size_t h = 0; h < partials.size(); ++h)
      v += partials[h] * std::sin(2 * std::numbers::pi * hz * (h + 1) * i / kRate);
    r.samples.push_back(static_cast<float>(0.2 * v));
  }
}

// Renders note-ons 240 ms apart, each released just before the next, as the program plays them.
Recording RenderPiano(const std::vector<int>& notes, double leadSilence) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, "/usr/share/sounds/sf2/default-GM.sf2", 1) == FLUID_FAILED)
    fluid_synth_sfload(synth, "/usr/share/sounds/sf2/TimGM6mb.sf2", 1);
  Recording r;
  auto render = [&](double seconds) {
    std::vector<float> left(static_cast<std::size_t>(seconds * kRate)), right(left.size());
    fluid_synth_write_float(synth, static_cast<int>(left.size()), left.data(), 0, 1, right.data(),
                            0, 1);
    r.samples.insert(r.samples.end(), left.begin(), left.end());
  };
  render(leadSilence);
  for (int note : notes) {
    fluid_synth_noteon(synth, 0, note, 100);
    render(0.240);
    fluid_synth_noteoff(synth, 0, note);
  }
  render(0.5);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return r;
}

TEST(AudioAnalysis, FindsTheOnsetAndThePitchOfAPureTone) {
  Recording r;
  AppendTone(r, 0, 0.5, {});
  AppendTone(r, 466.16, 0.3, {1.0});
  ASSERT_TRUE(FirstOnset(r).has_value());
  EXPECT_NEAR(*FirstOnset(r), 0.5, 0.006);
  EXPECT_NEAR(DominantFrequency(r, 0.5, 0.8), 466.16, 0.2);
  EXPECT_FALSE(FirstOnset(Recording{kRate, std::vector<float>(kRate, 0.001f)}).has_value());
}

TEST(AudioAnalysis, NamesTheNoteOfHarmonicTonesWithoutOctaveErrors) {
  struct Case {
    int note;
    std::vector<double> partials;
  };
  const Case cases[] = {
      {70, {1.0}},                      // a pure tone
      {55, {0.3, 1.0, 0.6, 0.4}},       // the second partial strongest
      {67, {1.0, 0.8, 0.7, 0.6, 0.5}},  // a rich tone
      {48, {0.2, 0.6, 1.0, 0.5}},       // the third partial strongest
  };
  for (const auto& c : cases) {
    Recording r;
    AppendTone(r, MidiNoteFrequency(c.note), 0.25, c.partials);
    EXPECT_EQ(LikeliestNote(r, 0.0, 0.25), c.note) << "note " << c.note;
  }
}

TEST(AudioAnalysis, HearsTheRealPianoNotesInOrder) {
  const std::vector<int> notes{70, 55, 67, 64, 69, 59};
  Recording r = RenderPiano(notes, 0.3);
  auto onset = FirstOnset(r);
  ASSERT_TRUE(onset.has_value()) << "the SoundFont made no sound";
  EXPECT_NEAR(*onset, 0.3, 0.02);
  EXPECT_NEAR(DominantFrequency(r, *onset + 0.02, *onset + 0.22), 466.16, 2.0);
  EXPECT_EQ(NoteSequence(r, *onset, *onset + 0.240 * notes.size()), notes);
}

TEST(AudioAnalysis, LooksPastDropoutsOfTheSoundServer) {
  const std::vector<int> notes{70, 55, 67, 64};
  Recording r = RenderPiano(notes, 0.3);
  // Silence where a late client left the server nothing to play: 10 ms inside the first note,
  // and 30 ms more that push every later note back.
  auto at = [&](double s) { return r.samples.begin() + static_cast<long>(s * kRate); };
  std::fill(at(0.40), at(0.41), 0.0f);
  r.samples.insert(at(0.65), static_cast<std::size_t>(0.03 * kRate), 0.0f);

  Dropouts d = CountDropouts(r, 0.32, 1.2);
  EXPECT_EQ(d.count, 2);
  EXPECT_NEAR(d.seconds, 0.040, 0.004);  // whole milliseconds only
  Span clean = LongestUnbroken(r, 0.32, 0.52);
  EXPECT_NEAR(clean.from, 0.41, 0.002);
  EXPECT_NEAR(clean.to, 0.52, 0.002);
  EXPECT_NEAR(DominantFrequency(r, clean.from, clean.to), 466.16, 2.0);
  EXPECT_EQ(NoteSequence(r, 0.3, 0.3 + 0.03 + 0.240 * notes.size()), notes);
}

// Onsets on a grid of 103 ms with known offsets, some lines missing and one stray event: the fit
// finds the spacing and the offsets' spread, whatever the first guess of the spacing.
TEST(AudioAnalysis, FitsAnEvenGridThroughOnsetsWithGapsAndStrays) {
  const std::vector<double> offsets = {0.001, -0.002, 0.0005,  0.003,  -0.001,
                                       0.0,   0.002,  -0.0025, 0.0015, -0.0005};
  std::vector<double> onsets;
  for (int line = 0; line < 40; ++line) {
    if (line % 7 == 3) continue;  // notes the detector missed
    onsets.push_back(0.5 + 0.103 * line + offsets[line % offsets.size()]);
    if (line == 20) onsets.push_back(onsets.back() + 0.06);  // something else between two notes
  }
  for (double guess : {0.100, 0.103, 0.110}) {
    const GridFit fit = FitEvenGrid(onsets, guess);
    EXPECT_NEAR(fit.spacing, 0.103, 0.0002) << guess;
    EXPECT_EQ(fit.onsets, 34) << guess;
    EXPECT_EQ(fit.strays, 1) << guess;
    EXPECT_NEAR(fit.p90, 0.0025, 0.0006) << guess;
  }
}

// The detector finds the notes of an offline rendering close to their grid.
TEST(AudioAnalysis, DetectsTheOnsetsOfRenderedNotes) {
  const std::vector<int> notes = {70, 55, 67, 64, 69, 59, 71, 52, 62, 71};
  const Recording r = RenderPiano(notes, 0.3);
  const std::string wav = ::testing::TempDir() + "/quendra-onsets.wav";
  const std::vector<double> onsets = DetectOnsets(r, wav);
  std::remove(wav.c_str());
  const GridFit fit = FitEvenGrid(onsets, 0.240);
  EXPECT_GE(fit.onsets, 8);
  EXPECT_NEAR(fit.spacing, 0.240, 0.002);
  EXPECT_LT(fit.p90, 0.008);
}

}  // namespace
