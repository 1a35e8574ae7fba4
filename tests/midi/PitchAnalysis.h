// Just enough spectral analysis to tell which notes a rendering sounds.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

inline std::vector<double> HannWindowed(const std::vector<float>& signal) {
  std::vector<double> windowed(signal.size());
  const double n = static_cast<double>(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    windowed[i] = signal[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1)));
  }
  return windowed;
}

// Magnitude of one frequency in an already windowed signal (Goertzel's recurrence).
inline double MagnitudeAt(const std::vector<double>& windowed, double frequency,
                          double sampleRate) {
  const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
  double s1 = 0.0, s2 = 0.0;
  for (double x : windowed) {
    const double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

inline double MagnitudeAt(const std::vector<float>& signal, double frequency, double sampleRate) {
  return MagnitudeAt(HannWindowed(signal), frequency, sampleRate);
}

// The strongest frequency between low and high: a coarse search, then a fine one around its peak.
inline double DominantFrequency(const std::vector<float>& signal, double sampleRate, double low,
                                double high) {
  const std::vector<double> windowed = HannWindowed(signal);
  auto strongest = [&](double from, double to, double step) {
    double best = from, bestMagnitude = -1.0;
    for (double f = from; f <= to; f += step) {
      const double magnitude = MagnitudeAt(windowed, f, sampleRate);
      if (magnitude > bestMagnitude) {
        bestMagnitude = magnitude;
        best = f;
      }
    }
    return best;
  };
  // The coarse step stays below the width of the window's main lobe, so the peak is not missed.
  const double coarseStep = 0.5 * sampleRate / static_cast<double>(signal.size());
  const double coarse = strongest(low, high, coarseStep);
  return strongest(coarse - coarseStep, coarse + coarseStep, coarseStep / 20.0);
}

inline double Rms(const std::vector<float>& signal) {
  double sum = 0.0;
  for (float v : signal) sum += static_cast<double>(v) * v;
  return signal.empty() ? 0.0 : std::sqrt(sum / signal.size());
}

// The frequency of a MIDI note in equal temperament, A4 (note 69) at 440 Hz.
inline double NoteFrequency(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
