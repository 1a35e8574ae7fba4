// What the end-to-end sound check hears in a recording: where the first note starts, the dominant
// frequency of a stretch of sound, and which MIDI note a stretch of a real instrument plays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Recording {
  int rate = 44100;
  std::vector<float> samples;  // mono, -1..1

  // Raw signed 16-bit little-endian samples (what `parec --raw --format=s16le` writes); with
  // several channels, the first one.
  static Recording FromS16(const std::string& bytes, int rate, int channels = 1);
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

double MidiNoteFrequency(int note);  // equal temperament, note 69 = 440 Hz

// The time (seconds) of the first 5 ms frame whose level rises above `threshold` (RMS).
std::optional<double> FirstOnset(const Recording& r, double threshold = 0.01);

// The frequency with the strongest spectral peak between `lowHz` and `highHz` in the stretch
// [from, to) seconds, to a tenth of a hertz (Hann window, interpolated peak).
double DominantFrequency(const Recording& r, double from, double to, double lowHz = 40,
                         double highHz = 4000);

// The MIDI note (between `lowest` and `highest`) whose harmonic series fits the stretch best:
// robust for instruments whose fundamental is not their strongest partial.
int LikeliestNote(const Recording& r, double from, double to, int lowest = 36, int highest = 96);
