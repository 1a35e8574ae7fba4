// Turns packed short messages into complete channel messages the way a MIDI receiver reads the
// wire: a status byte starts a message, data bytes first continue the last channel status.
#pragma once

#include <cstdint>
#include <optional>

struct ChannelMessage {
  std::uint8_t status;  // 0x80..0xEF: the kind in the high four bits, the channel in the low four
  std::uint8_t data1;
  std::uint8_t data2;  // 0 for the one-data-byte kinds (program change, channel pressure)

  std::uint8_t Kind() const { return status & 0xF0; }
  std::uint8_t Channel() const { return status & 0x0F; }
};

class ShortMessageDecoder {
 public:
  // The channel message the packed value carries, or nothing for system messages and for data
  // bytes with no running status to continue.
  std::optional<ChannelMessage> Decode(std::uint32_t packed);

 private:
  std::uint8_t runningStatus_ = 0;
};
