// Standard MIDI Files: a list of timed MIDI messages written as a file that any player reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One channel message (status 0x80 to 0xEF) at a time in milliseconds. `status` is the full status
// byte (0x90 | channel for a note-on); data2 is unused for the two-byte messages (program change,
// channel pressure).
struct TTimedMidiMessage {
  std::uint32_t timeMs;
  std::uint8_t status, data1, data2;
};

// Writes a Standard MIDI File, format 0, one tick per millisecond (division 500 ticks per quarter,
// tempo 120 bpm), messages in the given order at their times. The times must not decrease and stay
// below 2^31 ms. Atomic: written to a temporary file in the same folder, flushed to the disk and
// renamed over `path`; nothing half-written is left, and a file that was there keeps its permission
// bits. Returns "" on success, else the reason (the system's message of the failing call, or what
// the MIDI library or a bad message is).
std::string WriteMidiFile(const std::string& path, const std::vector<TTimedMidiMessage>& messages);
