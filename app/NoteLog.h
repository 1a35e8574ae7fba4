// The MIDI messages of the last run, each with the milliseconds since that run began: exactly what
// was played, including what a nested run, "Para!" or a switch flipped during the run changed.
#pragma once

#include <cstdint>
#include <vector>

#include "MidiFile.h"  // TTimedMidiMessage

class TNoteLog {
 public:
  // Forgets the previous run; times count from `nowMs` of the wrapping millisecond counter.
  void Begin(std::uint32_t nowMs);
  void Record(std::uint32_t nowMs, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

  const std::vector<TTimedMidiMessage>& Messages() const { return FMessages; }

 private:
  std::uint32_t FStart = 0;
  std::vector<TTimedMidiMessage> FMessages;
};
