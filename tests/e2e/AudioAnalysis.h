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

struct Span {
  double from = 0, to = 0;  // seconds
  double Length() const { return to - from; }
};

// The longest part of [from, to) without a dropout (a millisecond or more of digital silence). A
// sound server under load plays silence where a client was late; a gap inside an analysed stretch
// would blur its spectrum.
Span LongestUnbroken(const Recording& r, double from, double to);

// The dropouts in [from, to): how many stretches of digital silence of a millisecond or more, and
// their length in all.
struct Dropouts {
  int count = 0;
  double seconds = 0;
};
Dropouts CountDropouts(const Recording& r, double from, double to);

// The MIDI note (between `lowest` and `highest`) whose harmonic series fits the stretch best:
// robust for instruments whose fundamental is not their strongest partial.
int LikeliestNote(const Recording& r, double from, double to, int lowest = 36, int highest = 96);

// The notes played one after the other in [from, to): the likeliest note of windows of `window`
// seconds every `hop` seconds (the unbroken part of each, if long enough), with a note counted
// once it holds for `hold` windows in a row and repeats of the same note merged. Timing drift
// and dropouts do not shift it, as a fixed grid of note lengths would be.
std::vector<int> NoteSequence(const Recording& r, double from, double to, double window = 0.1,
                              double hop = 0.025, int hold = 2);

// The note onsets in the recording, in seconds, as aubioonset finds them: the high-frequency
// content method, hops of 64 frames (1.45 ms at 44.1 kHz), at least 50 ms apart. The recording
// goes to the WAV file `wavPath` for it (and for a look after a failure). Throws when the tool
// fails.
std::vector<double> DetectOnsets(const Recording& r, const std::string& wavPath);

// How far onsets lie from the even grid that fits them best: each onset takes the number of its
// grid line counted from the last onset near a line, given roughly `spacing` seconds between
// lines; the grid is
// the least-squares line through them, fitted again without onsets further than 15 ms off, which
// are other events than a note's start.
struct GridFit {
  double spacing = 0;  // seconds between grid lines, as fitted
  int onsets = 0;      // onsets on the grid
  int strays = 0;      // onsets left out: too far off, or a second one on a line
  double p90 = 0;      // 90th percentile of the onsets' distances from their line, seconds
};
GridFit FitEvenGrid(const std::vector<double>& onsets, double spacing);
