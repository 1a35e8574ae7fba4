/*
 * Measures recorded sound held as plain sample arrays: its level, frequencies, gaps and note
 * timing. Frequency questions go through Cut, which windows a stretch; DominantFrequency then
 * probes single frequencies, while LikeliestNote scores candidate notes against one FFT. Gap
 * questions share a walk in steps of a millisecond, and NoteSequence joins both by naming the note
 * of each window's longest unbroken part. Onset times come from the external aubioonset program by
 * way of a WAV file, and FitEvenGrid works on such times alone.
 */
#include "AudioAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "ChildProcess.h"

namespace {

struct Stretch {
  std::vector<double> windowed;  // Hann-windowed samples
  int rate;
};

// Negative times count as 0 and the end is held to the recording's length, so a stretch wholly
// past the end also lands in the throw. At 44100 Hz, 0.1 s gives 4410 samples; 64 or fewer are
// refused.
Stretch Cut(const Recording& r, double from, double to) {
  auto begin = static_cast<std::size_t>(std::max(0.0, from) * r.rate);
  auto end = std::min(r.samples.size(), static_cast<std::size_t>(std::max(0.0, to) * r.rate));
  if (end <= begin + 64) throw std::runtime_error("the stretch of the recording is too short");
  Stretch s{std::vector<double>(end - begin), r.rate};
  const double n = static_cast<double>(end - begin);
  // The weight is 0 at the first sample and 1 in the middle. Without this taper the hard edges of
  // the cut would smear each tone over distant frequencies.
  for (std::size_t i = 0; i < s.windowed.size(); ++i)
    s.windowed[i] = r.samples[begin + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
  return s;
}

// Magnitude of the stretch's spectrum at one frequency (Goertzel).
double Magnitude(const Stretch& s, double hz) {
  // The phase advance per sample. It need not match an FFT bin, so the caller can probe in steps
  // as fine as it likes.
  const double w = 2 * std::numbers::pi * hz / s.rate;
  const double c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (double x : s.windowed) {
    double s0 = x + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The last two states give the squared magnitude. Rounding can push it just below zero, where
  // the root would be NaN, hence the clamp.
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
}

// The magnitude spectrum of the stretch, zero-padded to a power of two of at least 16384 points
// so that neighbouring semitones of low notes fall into different bins (radix-2 FFT).
std::vector<double> Spectrum(const Stretch& s) {
  // At 44100 Hz, 16384 points put bins 2.7 Hz apart, while the semitone above note 36 (65.4 Hz) is
  // 3.9 Hz wide.
  std::size_t n = 16384;
  while (n < s.windowed.size()) n *= 2;
  std::vector<std::complex<double>> a(n);
  std::copy(s.windowed.begin(), s.windowed.end(), a.begin());
  // Bit-reversed order, which the in-place passes below need: j counts up with its carry running
  // from the top bit down. For n = 16384, i = 1 pairs with j = 8192. Swapping only when i < j
  // keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass joins neighbouring transforms of len / 2 points into one of len points, with w
  // turning by one step per k.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / len);
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
  // The input is real, so the upper half of the spectrum only mirrors the lower and is dropped.
  // Bin i stands for i * rate / n hertz.
  std::vector<double> magnitude(n / 2);
  for (std::size_t i = 0; i < n / 2; ++i) magnitude[i] = std::abs(a[i]);
  return magnitude;
}

// The strongest magnitude within a fifth of a semitone of `hz`: real partials of a sampled
// instrument sit a little off the ideal series.
double PartialNear(const std::vector<double>& spectrum, int rate, double hz) {
  // The spectrum holds half the FFT's points and spans 0 to rate / 2, so this is the FFT's own bin
  // width whatever the padding.
  const double binHz = rate / 2.0 / spectrum.size();
  auto bin = [&](double f) { return static_cast<std::size_t>(std::lround(f / binHz)); };
  // For 440 Hz at a 44100 Hz rate and 16384 points the limits are 434.9 and 445.1 Hz, which are
  // bins 162 to 165. If the low bin lies past the spectrum's end, the loop does not run and the
  // result is 0.
  const std::size_t low = bin(hz * std::pow(2.0, -0.2 / 12));
  const std::size_t high = std::min(spectrum.size() - 1, bin(hz * std::pow(2.0, 0.2 / 12)));
  double best = 0;
  for (std::size_t i = low; i <= high; ++i) best = std::max(best, spectrum[i]);
  return best;
}

}  // namespace

Recording Recording::FromS16(const std::string& bytes, int rate, int channels) {
  Recording r;
  r.rate = rate;
  const std::size_t frame = 2 * static_cast<std::size_t>(channels);
  r.samples.reserve(bytes.size() / frame);
  // Steps over whole frames and reads the first two bytes of each; an incomplete frame at the end
  // is dropped.
  for (std::size_t i = 0; i + frame <= bytes.size(); i += frame) {
    // Through unsigned char, because a negative char would widen with ones in its upper bits and
    // spoil the combined value. Bytes 00 C0 make 0xC000, which is -16384 as a signed sample and
    // -0.5 after scaling.
    auto lo = static_cast<unsigned char>(bytes[i]);
    auto hi = static_cast<unsigned char>(bytes[i + 1]);
    auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    r.samples.push_back(v / 32768.0f);
  }
  return r;
}

// Twelve semitones double the frequency: note 81 gives 880 Hz.
double MidiNoteFrequency(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Returns the start of the frame, not the moment inside it, so the answer moves in steps of one
// frame (220 samples at 44100 Hz). A shorter piece left at the end is not examined.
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
  // Keeps the coarse answer if no finer step is stronger, since bestMagnitude carries over from
  // the first scan.
  double fine = best;
  for (double hz = best - 1.5; hz <= best + 1.5; hz += 0.05) {
    double m = Magnitude(s, hz);
    if (m > bestMagnitude) bestMagnitude = m, fine = hz;
  }
  return std::round(fine * 10) / 10;
}

// One spectrum serves all the candidates. The comparison is strict, so the lower note wins a tie,
// and a stretch of pure zeros yields `lowest`; callers have to rule out silence themselves.
int LikeliestNote(const Recording& r, double from, double to, int lowest, int highest) {
  Stretch s = Cut(r, from, to);
  const std::vector<double> spectrum = Spectrum(s);
  const double nyquist = s.rate / 2.0;
  int best = lowest;
  double bestScore = -1;
  for (int note = lowest; note <= highest; ++note) {
    // Slowly falling weights: a note above the true one collects only some of its partials, and
    // the octave below collects the same partials at lower weights, so neither wins.
    const double f = MidiNoteFrequency(note);
    double score = 0, weight = 1;
    // Partials at or above half the sample rate cannot be in the recording. At 16000 Hz, note 96
    // (2093 Hz) is judged by three partials instead of eight.
    for (int h = 1; h <= 8 && h * f < nyquist; ++h, weight *= 0.85)
      score += weight * PartialNear(spectrum, s.rate, h * f);
    if (score > bestScore) bestScore = score, best = note;
  }
  return best;
}

// Calls `visit(at, stop, silent)` for each millisecond of [from, to).
template <typename Visit>
void EachMillisecond(const Recording& r, double from, double to, Visit visit) {
  const std::size_t ms = static_cast<std::size_t>(r.rate) / 1000;
  const auto begin = static_cast<std::size_t>(std::max(0.0, from) * r.rate);
  const auto end = std::min(r.samples.size(), static_cast<std::size_t>(std::max(0.0, to) * r.rate));
  for (std::size_t at = begin; at < end; at += ms) {
    const std::size_t stop = std::min(end, at + ms);
    // A shorter last piece never counts as silent, as a dropout lasts at least a full millisecond.
    // The limit of 1e-4 lets 16-bit values up to 3 pass for silence.
    bool silent = stop - at == ms;
    for (std::size_t i = at; i < stop && silent; ++i) silent = std::abs(r.samples[i]) < 1e-4f;
    visit(at, stop, silent);
  }
}

// runFrom is the end of the latest silent millisecond, so each sounding one extends the current
// run. With sound in milliseconds 0 to 9, silence in 10 and sound in 11 to 40, the result covers
// 11 to 40. Equal runs keep the earlier one, and silence throughout gives an empty span at the
// start.
Span LongestUnbroken(const Recording& r, double from, double to) {
  const auto begin = static_cast<std::size_t>(std::max(0.0, from) * r.rate);
  std::size_t bestFrom = begin, bestTo = begin, runFrom = begin;
  EachMillisecond(r, from, to, [&](std::size_t at, std::size_t stop, bool silent) {
    const std::size_t runTo = silent ? at : stop;
    if (runTo > runFrom && runTo - runFrom > bestTo - bestFrom) bestFrom = runFrom, bestTo = runTo;
    if (silent) runFrom = stop;
  });
  return {static_cast<double>(bestFrom) / r.rate, static_cast<double>(bestTo) / r.rate};
}

Dropouts CountDropouts(const Recording& r, double from, double to) {
  Dropouts d;
  bool inside = false;
  EachMillisecond(r, from, to, [&](std::size_t at, std::size_t stop, bool silent) {
    // Counts only the step from sound into silence: three silent milliseconds in a row are one
    // dropout of about 3 ms.
    if (silent && !inside) ++d.count;
    if (silent) d.seconds += static_cast<double>(stop - at) / r.rate;
    inside = silent;
  });
  return d;
}

std::vector<int> NoteSequence(const Recording& r, double from, double to, double window, double hop,
                              int hold) {
  std::vector<int> notes;
  int current = -1, count = 0;
  for (double at = from; at + window <= to; at += hop) {
    Span clean = LongestUnbroken(r, at, at + window);
    // Skipping leaves current and count alone, so a dropout does not break a note's hold.
    if (clean.Length() < window / 2) continue;
    const int note = LikeliestNote(r, clean.from, clean.to);
    count = note == current ? count + 1 : 1;
    current = note;
    // Tests for equality so that a long note is added just once. With a hold of 2, windows reading
    // 60 60 62 64 64 give 60, 64; the lone 62, as from a window across a note change, is dropped.
    if (count == hold && (notes.empty() || notes.back() != note)) notes.push_back(note);
  }
  return notes;
}

std::vector<double> DetectOnsets(const Recording& r, const std::string& path) {
  // A 16-bit mono WAV file, as aubio reads it.
  {
    // The enclosing block closes the stream, which flushes the file before aubioonset opens it.
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
    auto put = [&](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(2 * r.samples.size());
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // integer samples
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(r.rate), 4);
    put(static_cast<std::uint32_t>(2 * r.rate), 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (float sample : r.samples) {
      // Full scale 1.0 would become 32768, one more than 16 bits can hold, and wrap to the lowest
      // value.
      const float clipped = std::clamp(sample, -1.0f, 32767.0f / 32768.0f);
      put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32768))), 2);
    }
  }
  const CommandResult result =
      RunCommand({"aubioonset", "-i", path, "-O", "hfc", "-H", "64", "-B", "512", "-M", "0.05"});
  if (!result.status.Success())
    throw std::runtime_error("aubioonset failed: " + result.status.Describe() + " " + result.err);
  std::vector<double> onsets;
  std::istringstream lines(result.out);
  for (double t; lines >> t;) onsets.push_back(t);
  return onsets;
}

GridFit FitEvenGrid(const std::vector<double>& onsets, double spacing) {
  GridFit fit;
  // Two points fit a line exactly and would say nothing about evenness. The zero onsets in the
  // returned fit tell this from a perfect grid.
  if (onsets.size() < 3) return fit;
  // The spacing first from neighbours one line apart, which need no numbering.
  std::vector<double> steps;
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    const double step = onsets[i] - onsets[i - 1];
    if (std::abs(step - spacing) < 0.2 * spacing) steps.push_back(step);
  }
  if (!steps.empty()) {
    // The median, so that a few uneven steps do not move the spacing. If no step lies within 20%
    // of the given spacing, that one stays.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    spacing = steps[steps.size() / 2];
  }
  // Numbered from the last onset that fell near a line, so that an error in the spacing does not
  // add up and an event between two lines does not shift the numbers; of two onsets on one line
  // the nearer stays.
  std::vector<std::pair<double, double>> points{{0.0, onsets.front()}};  // (line number, onset)
  double refLine = 0, refTime = onsets.front();
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    const double lines = (onsets[i] - refTime) / spacing;
    const double line = refLine + std::round(lines);
    const double off = std::abs(lines - std::round(lines));
    if (off < 0.25) refLine = line, refTime = onsets[i];
    if (line <= points.back().first) ++fit.strays;
    if (line == points.back().first) {
      const double previousOff =
          std::abs((points.back().second - refTime) / spacing - (line - refLine));
      if (off < previousOff) points.back().second = onsets[i];
    } else if (line > points.back().first) {
      // Only higher numbers are appended, so no line appears twice and the fit's divisor below
      // stays above zero from two points on.
      points.emplace_back(line, onsets[i]);
    }
  }
  double a = 0, b = spacing;
  std::vector<double> distances;
  for (int pass = 0; pass < 2; ++pass) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto [x, y] : points) {
      // The first pass uses every point; the second drops those far from the first line, so they
      // no longer pull on the result.
      if (pass == 1 && std::abs(y - (a + b * x)) > 0.015) continue;
      n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    if (n < 2) return fit;
    b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    a = (sy - b * sx) / n;
  }
  // Judges every point again by the final line, including those the second pass left out.
  for (auto [x, y] : points) {
    const double distance = std::abs(y - (a + b * x));
    if (distance > 0.015) {
      ++fit.strays;
    } else {
      distances.push_back(distance);
    }
  }
  std::sort(distances.begin(), distances.end());
  fit.spacing = b;
  fit.onsets = static_cast<int>(distances.size());
  if (!distances.empty()) {
    // The nearest-rank percentile, nine tenths of the count rounded up: of 10 distances it takes
    // the ninth, index 8.
    fit.p90 = distances[std::min(distances.size() - 1, (distances.size() * 9 + 9) / 10 - 1)];
  }
  return fit;
}
