#include "RunNotes.h"

#include <algorithm>

#include "NoteNumber.h"

TRunNotes RunNotes(TTBaum& f, const std::vector<double>& x0, int skip, int steps,
                   std::int32_t length, std::int32_t range, TResetRandom& random) {
  TRunNotes run;
  const std::int32_t half = HalfRange(range);
  const auto noteLength = static_cast<std::uint32_t>(std::max<std::int32_t>(length, 0));
  std::vector<double> x = x0;
  std::vector<std::uint8_t> notes(x.size());
  run.events.reserve(2 * x.size() * static_cast<std::size_t>(std::max(steps, 0)));

  for (std::int64_t n = 1 - std::int64_t{skip}; n <= steps; ++n) {
    for (double& value : x) value = ResetAboveOne(value, random);
    for (double& value : x) value = f.Evaluate(value);
    if (n < 1) continue;

    const std::uint32_t start = static_cast<std::uint32_t>(n - 1) * noteLength;
    for (std::size_t i = 0; i < x.size(); ++i) {
      try {
        notes[i] = NoteNumber(x[i], range, half);
      } catch (const EInvalidOp& e) {
        for (std::size_t j = 0; j < i; ++j) run.events.push_back({start, false, notes[j]});
        run.failedStep = static_cast<int>(n);
        run.message = e.what();
        return run;
      }
      run.events.push_back({start, true, notes[i]});
    }
    for (const std::uint8_t note : notes) run.events.push_back({start + noteLength, false, note});
  }
  return run;
}
