// The MIDI messages of the last run, each with the milliseconds since that run began: exactly what
// was played, including what a nested run, "Para!" or a switch flipped during the run changed. Kept
// compactly (TMidiRecord: about 4 bytes a message) and up to a bound, past which the run goes on
// and only its beginning is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "MidiRecord.h"

class TNoteLog {
 public:
  // Forgets the previous run; times count from `nowMs` of the wrapping millisecond counter.
  void Begin(std::uint32_t nowMs);
  void Record(std::uint32_t nowMs, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

  const TMidiRecord& Kept() const { return FRecord; }
  // The kept messages decoded, for a look at a short run.
  std::vector<TTimedMidiMessage> Messages() const { return FRecord.Messages(); }

  // The bound of the next run's record in bytes (TMidiRecord::kDefaultMaxBytes unless set).
  void SetMaxBytes(std::size_t maxBytes) { FMaxBytes = maxBytes; }

 private:
  std::uint32_t FStart = 0;
  std::size_t FMaxBytes = TMidiRecord::kDefaultMaxBytes;
  TMidiRecord FRecord;
};
