// Turns packed short messages into complete channel messages the way a MIDI receiver reads the
// wire: a status byte starts a message, data bytes first continue the last channel status. Both
// back ends read their messages through it and play them through one switch, PlayChannelMessage.
#pragma once

#include <cstdint>
#include <optional>

#include "MidiStatus.h"

struct ChannelMessage {
  std::uint8_t status;  // 0x80..0xEF: the kind in the high four bits, the channel in the low four
  std::uint8_t data1;
  std::uint8_t data2;  // 0 for the one-data-byte kinds (program change, channel pressure)

  std::uint8_t Kind() const { return status & MidiStatus::kKindMask; }
  std::uint8_t Channel() const { return status & MidiStatus::kChannelMask; }
};

class ShortMessageDecoder {
 public:
  // The channel message the packed value carries, or nothing for system messages and for data
  // bytes with no running status to continue.
  std::optional<ChannelMessage> Decode(std::uint32_t packed);
  // Decodes the packed value and plays what it carries; system messages mean nothing to a
  // synthesizer and answer MidiOk.
  unsigned Play(std::uint32_t packed, class ChannelMessagePlayer& player);

 private:
  std::uint8_t runningStatus_ = 0;
};

// What a back end does with each kind of channel message; each answers a MidiResult.
class ChannelMessagePlayer {
 public:
  virtual ~ChannelMessagePlayer() = default;
  virtual unsigned NoteOff(int channel, int key, int velocity) = 0;
  virtual unsigned NoteOn(int channel, int key, int velocity) = 0;
  virtual unsigned KeyPressure(int channel, int key, int pressure) = 0;
  virtual unsigned ControlChange(int channel, int controller, int value) = 0;
  virtual unsigned ProgramChange(int channel, int program) = 0;
  virtual unsigned ChannelPressure(int channel, int pressure) = 0;
  virtual unsigned PitchBend(int channel, int value) = 0;  // 0..16383, 8192 the centre
};

// Hands the message to the player's function for its kind.
unsigned PlayChannelMessage(const ChannelMessage& message, ChannelMessagePlayer& player);
