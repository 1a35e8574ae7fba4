// The record of the last run: every MIDI message the program sent while it lasted (nested runs,
// "Para!" and switches flipped meanwhile included), where its notes parted, and the steps at which
// orbits were reset. "Gardar notas como MIDI..." writes its messages.
#pragma once

#include <cstdint>
#include <vector>

#include "NoteLog.h"
#include "PartingMarker.h"
#include "RunObserver.h"

struct TRunReset {
  std::int32_t n;  // the step whose value came from the reset
  int orbit;       // counted from 0
};

class TRunRecorder : public TRunObserver {
 public:
  TRunRecorder() = default;
  TRunRecorder(const TRunRecorder&) = delete;
  TRunRecorder& operator=(const TRunRecorder&) = delete;
  // Stops listening to the MIDI module if a run is still being recorded.
  ~TRunRecorder() override;

  void RunStarted(const TRunSetup& setup) override;
  void RunStep(const TRunStepReport& step) override;
  void RunEnded(const TRunEnd& end) override;
  // The parting step goes with the run; the notes stay for saving.
  void RunCleared() override { FMarker.Reset(); }

  // Listens to the MIDI module for as long as the outermost run lasts, so that another window's
  // recorder is never cut off and nothing outside a run is recorded.
  bool Recording() const { return FDepth > 0; }

  const TNoteLog& NoteLog() const { return FNoteLog; }
  TNoteLog& NoteLog() { return FNoteLog; }
  const TPartingMarker& Marker() const { return FMarker; }
  // Of the last outermost run and the runs nested in it, in the order they happened.
  const std::vector<TRunReset>& Resets() const { return FResets; }

 private:
  void Listen(bool on);

  int FDepth = 0;
  TNoteLog FNoteLog;
  TPartingMarker FMarker;
  std::vector<TRunReset> FResets;
};
