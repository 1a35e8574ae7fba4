// The notes the window's run plays, as a timeline: the run's arithmetic (reset rule, random
// values, note numbers, note lengths) without a window or a clock, for writing them to a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "ResetRandom.h"

struct TRunNoteEvent {
  std::uint32_t timeMs;  // from the start of the first played step
  bool on;               // note-on, else note-off
  std::uint8_t note;     // as the run hands it to the MIDI output: modulo 256
};

struct TRunNotes {
  std::vector<TRunNoteEvent> events;  // in the order the run sends them
  int failedStep = -1;  // the played step whose note number could not be rounded, -1 when none
  std::string message;  // then the run's error text, "Invalid floating point operation"
};

// The run of the window with one orbit per start value (one to three), the orbits whose `sounding`
// entry is false iterated (and reset) alongside but not played; an empty `sounding` plays them all.
// Step by step the reset rule on each orbit in turn, then f on each, then the note-ons of all
// orbits, the note length, and their note-offs. The first `skip` steps are iterated alike but not
// played. A step n (1-based among the played ones) sounds from (n - 1) * length to n * length ms; a
// length of 0 or below means no wait, so its notes start and end at once. f's faults do not stop
// the run, as in the window: the next step iterates whatever f returned. A note number that cannot
// be rounded ends the run as the window does: the notes already switched on in that step are
// switched off at once. The caller keeps steps * length within 32 bits of milliseconds.
TRunNotes RunNotes(TTBaum& f, const std::vector<double>& x0, int skip, int steps,
                   std::int32_t length, std::int32_t range, TResetRandom& random,
                   const std::vector<bool>& sounding = {});
