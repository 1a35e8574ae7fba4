#include "AudioAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

struct Stretch {
  std::vector<double> windowed;  // Hann-windowed samples
  int rate;
};

Stretch Cut(const Recording& r, double from, double to) {
  auto begin = static_cast<std::size_t>(std::max(0.0, from) * r.rate);
  auto end = std::min(r.samples.size(), static_cast<std::size_t>(std::max(0.0, to) * r.rate));
  if (end <= begin + 64) throw std::runtime_error("the stretch of the recording is too short");
  Stretch s{std::vector<double>(end - begin), r.rate};
  const double n = static_cast<double>(end - begin);
  for (std::size_t i = 0; i < s.windowed.size(); ++i)
    s.windowed[i] = r.samples[begin + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
  return s;
}

// Magnitude of the stretch's spectrum at one frequency (Goertzel).
double Magnitude(const Stretch& s, double hz) {
  const double w = 2 * std::numbers::pi * hz / s.rate;
  const double c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (double x : s.windowed) {
    double s0 = x + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
}

// The strongest magnitude within a quarter of a semitone of `hz`: real partials of a sampled
// instrument sit a little off the ideal series.
double PartialNear(const Stretch& s, double hz) {
  double best = 0;
  for (int cents = -25; cents <= 25; cents += 5)
    best = std::max(best, Magnitude(s, hz * std::pow(2.0, cents / 1200.0)));
  return best;
}

}  // namespace

Recording Recording::FromS16(const std::string& bytes, int rate, int channels) {
  Recording r;
  r.rate = rate;
  const std::size_t frame = 2 * static_cast<std::size_t>(channels);
  r.samples.reserve(bytes.size() / frame);
  for (std::size_t i = 0; i + frame <= bytes.size(); i += frame) {
    auto lo = static_cast<unsigned char>(bytes[i]);
    auto hi = static_cast<unsigned char>(bytes[i + 1]);
    auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    r.samples.push_back(v / 32768.0f);
  }
  return r;
}

double MidiNoteFrequency(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::optional<double> FirstOnset(const Recording& r, double threshold) {
  const std::size_t frame = static_cast<std::size_t>(r.rate) / 200;
  for (std::size_t at = 0; at + frame <= r.samples.size(); at += frame) {
    double sum = 0;
    for (std::size_t i = at; i < at + frame; ++i) sum += r.samples[i] * r.samples[i];
    if (std::sqrt(sum / frame) > threshold) return static_cast<double>(at) / r.rate;
  }
  return std::nullopt;
}

double DominantFrequency(const Recording& r, double from, double to, double lowHz, double highHz) {
  Stretch s = Cut(r, from, to);
  // A coarse scan finds the peak's neighbourhood, a fine one its top.
  double best = lowHz, bestMagnitude = -1;
  for (double hz = lowHz; hz <= highHz; hz += 1.0) {
    double m = Magnitude(s, hz);
    if (m > bestMagnitude) bestMagnitude = m, best = hz;
  }
  double fine = best;
  for (double hz = best - 1.5; hz <= best + 1.5; hz += 0.05) {
    double m = Magnitude(s, hz);
    if (m > bestMagnitude) bestMagnitude = m, fine = hz;
  }
  return std::round(fine * 10) / 10;
}

int LikeliestNote(const Recording& r, double from, double to, int lowest, int highest) {
  Stretch s = Cut(r, from, to);
  const double nyquist = s.rate / 2.0;
  int best = lowest;
  double bestScore = -1;
  for (int note = lowest; note <= highest; ++note) {
    // Slowly falling weights: a note above the true one collects only some of its partials, and
    // the octave below collects the same partials at lower weights, so neither wins.
    const double f = MidiNoteFrequency(note);
    double score = 0, weight = 1;
    for (int h = 1; h <= 8 && h * f < nyquist; ++h, weight *= 0.85)
      score += weight * PartialNear(s, h * f);
    if (score > bestScore) bestScore = score, best = note;
  }
  return best;
}
