/*
 * Plays several orbits side by side as a list of note-on and note-off events timed in units of the
 * note length. Each step advances all the orbits together, silent ones included, then writes the
 * events of the sounding ones.
 */
#include "RunNotes.h"

#include <algorithm>

#include "RunStep.h"

TRunNotes RunNotes(TTBaum& f, const std::vector<double>& x0, int skip, int steps,
                   std::int32_t length, std::int32_t range, TResetRandom& random,
                   const std::vector<bool>& sounding) {
  TRunNotes run;
  const TNoteScale scale(range);
  const auto noteLength = static_cast<std::uint32_t>(std::max<std::int32_t>(length, 0));
  std::vector<double> x = x0;
  std::vector<std::uint8_t> notes(x.size());
  auto played = [&sounding](std::size_t i) { return sounding.empty() || sounding[i]; };
  run.events.reserve(2 * x.size() * static_cast<std::size_t>(std::max(steps, 0)));

  // The transient takes the steps up to 0: a skip of 3 starts at n = -2, and n = 1 is the first
  // heard.
  for (std::int64_t n = 1 - std::int64_t{skip}; n <= steps; ++n) {
    IterateStep(x, random, [&f](double value) { return f.Evaluate(value); });
    if (n < 1) continue;

    const std::uint32_t start = static_cast<std::uint32_t>(n - 1) * noteLength;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (!played(i)) continue;
      try {
        notes[i] = scale.Note(x[i]);
      } catch (const EInvalidOp& e) {
        // Ends the notes this step has already started, at their own start time, so none is left
        // hanging.
        for (std::size_t j = 0; j < i; ++j) {
          if (played(j)) run.events.push_back({start, false, notes[j]});
        }
        run.failedStep = static_cast<int>(n);
        run.message = e.what();
        return run;
      }
      run.events.push_back({start, true, notes[i]});
    }
    // These precede the next step's note-ons at the same time, so a repeated note ends before it
    // starts again.
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (played(i)) run.events.push_back({start + noteLength, false, notes[i]});
    }
  }
  return run;
}
