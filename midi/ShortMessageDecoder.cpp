#include "ShortMessageDecoder.h"

namespace {

int DataBytesOf(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

}  // namespace

std::optional<ChannelMessage> ShortMessageDecoder::Decode(std::uint32_t packed) {
  const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(packed),
                                 static_cast<std::uint8_t>(packed >> 8),
                                 static_cast<std::uint8_t>(packed >> 16)};
  int next = 0;
  if (bytes[0] & 0x80) {
    // Real-time messages slip in between and leave the running status alone; every other system
    // message cancels it, as it does on the wire.
    if (bytes[0] >= 0xF8) return std::nullopt;
    runningStatus_ = bytes[0] < 0xF0 ? bytes[0] : 0;
    if (runningStatus_ == 0) return std::nullopt;
    next = 1;
  }
  if (runningStatus_ == 0) return std::nullopt;
  ChannelMessage message{runningStatus_, static_cast<std::uint8_t>(bytes[next] & 0x7F), 0};
  if (DataBytesOf(runningStatus_) == 2) message.data2 = bytes[next + 1] & 0x7F;
  return message;
}
