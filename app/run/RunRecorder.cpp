/*
 * Turns run notifications into a record: a start at depth 1 empties the log and the resets and
 * hooks the MIDI module, steps feed the resets and the marker, and the outermost end unhooks it. A
 * nested start restarts only the marker.
 */
#include "RunRecorder.h"

#include "MidiSound.h"
#include "MilliClock.h"

TRunRecorder::~TRunRecorder() {
  // The listener captures this, so it must not outlive the recorder.
  if (FDepth > 0) Listen(false);
}

void TRunRecorder::Listen(bool on) {
  if (!on) {
    MidiSound::SetMessageListener(nullptr);
    return;
  }
  // The system's counter, not the run's own clock: the run's note wait must not pay for readings.
  MidiSound::SetMessageListener(
      [this](std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
        FNoteLog.Record(timeGetTime(), status, data1, data2);
      });
}

void TRunRecorder::RunStarted(const TRunSetup& setup) {
  if (setup.depth == 1) {
    FNoteLog.Begin(timeGetTime());
    FResets.clear();
    Listen(true);
  }
  FDepth = setup.depth;
  FMarker.Reset();
}

void TRunRecorder::RunStep(const TRunStepReport& step) {
  for (int i = 0; i < kOrbits; ++i) {
    if (step.reset[i]) FResets.push_back({step.n, i});
  }
  if (FMarker.Step()) return;
  TPerOrbit<std::uint8_t> heard{};
  std::size_t count = 0;
  for (int i = 0; i < kOrbits; ++i) {
    // Packs the notes: with orbits 0 and 2 sounding, they fill heard[0] and heard[1].
    if (step.sounding[i]) heard[count++] = step.notes[i];
  }
  FMarker.Observe(step.n, std::span(heard.data(), count));
}

void TRunRecorder::RunEnded(const TRunEnd& end) {
  FDepth = end.depth - 1;
  if (FDepth == 0) Listen(false);
}
