// The channel messages of a run kept as they will stand in a Standard MIDI File's track: each one
// as its delta time in ticks (a variable-length number, one tick per millisecond) and its status
// and data bytes. A message costs 4 bytes where the notes come close together (3 for a program
// change), one more for each further 7 bits of its delta, and saving it is one write of these
// bytes. A message more than 2^28 - 1 ms (some 74 hours) after the one before comes after empty
// text events that carry the wait, as a delta time in a file can be no longer.
//
// Contract:
// - Append takes messages in time order; a message whose time goes backwards, lies beyond 2^31 ms,
//   is no channel message (status 0x80 to 0xEF) or has a data byte above 127 is refused with the
//   reason and leaves the record as it was.
// - The record never grows past its bound: a message that would take it past is dropped and
//   counted, as is every later one, so what is kept is always the run's beginning, whole.
// - Appending is amortised constant time; nothing here knows of threads, so a record that another
//   thread reads is handed over by copy (see the saver).
#pragma once

#include <cstddef>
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

class TMidiRecord {
 public:
  // 256 MiB: about 64 million messages, the notes of some ten million steps of three orbits.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

  explicit TMidiRecord(std::size_t maxBytes = kDefaultMaxBytes) : FMaxBytes(maxBytes) {}

  // "" when kept or dropped for want of room, else why the message cannot stand in a MIDI file.
  std::string Append(const TTimedMidiMessage& message);
  void Clear();

  std::size_t Count() const { return FCount; }      // messages kept
  std::size_t Dropped() const { return FDropped; }  // messages that found no room
  std::uint32_t LastTimeMs() const { return FLastTimeMs; }
  const std::vector<unsigned char>& TrackBytes() const { return FBytes; }

  // The kept messages decoded again, for tests and small records.
  std::vector<TTimedMidiMessage> Messages() const;

 private:
  std::size_t FMaxBytes;
  std::vector<unsigned char> FBytes;
  std::size_t FCount = 0;
  std::size_t FDropped = 0;
  std::uint32_t FLastTimeMs = 0;
};
