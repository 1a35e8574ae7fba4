/*
 * Splits a packed value into bytes, lowest first, fills in the status when the value starts with
 * data, and routes the result to one player function. Decoding depends on the order of calls,
 * because the last channel status is kept between them; separate message sources therefore need
 * separate decoders.
 */
#include "ShortMessageDecoder.h"

#include "MidiPlatform.h"

using namespace MidiStatus;

// 0x643C90 reads as 90 3C 64: note on, channel 0, key 60, velocity 100. A following 0x003C has no
// status, so it reuses 0x90 and gives key 60, velocity 0.
std::optional<ChannelMessage> ShortMessageDecoder::Decode(std::uint32_t packed) {
  const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(packed),
                                 static_cast<std::uint8_t>(packed >> 8),
                                 static_cast<std::uint8_t>(packed >> 16)};
  int next = 0;
  if (bytes[0] & kStatusBit) {
    // Real-time messages slip in between and leave the running status alone; every other system
    // message cancels it, as it does on the wire.
    if (bytes[0] >= kRealTime) return std::nullopt;
    runningStatus_ = bytes[0] < kSystem ? bytes[0] : 0;
    if (runningStatus_ == 0) return std::nullopt;
    next = 1;
  }
  if (runningStatus_ == 0) return std::nullopt;
  ChannelMessage message{runningStatus_, static_cast<std::uint8_t>(bytes[next] & kDataMask), 0};
  if (DataBytes(runningStatus_) == 2) message.data2 = bytes[next + 1] & kDataMask;
  return message;
}

unsigned ShortMessageDecoder::Play(std::uint32_t packed, ChannelMessagePlayer& player) {
  const std::optional<ChannelMessage> message = Decode(packed);
  return message ? PlayChannelMessage(*message, player) : MidiOk;
}

unsigned PlayChannelMessage(const ChannelMessage& message, ChannelMessagePlayer& player) {
  const int channel = message.Channel();
  const int data1 = message.data1;
  const int data2 = message.data2;
  switch (message.Kind()) {
    case kNoteOff:
      return player.NoteOff(channel, data1, data2);
    case kNoteOn:
      return player.NoteOn(channel, data1, data2);
    case kKeyPressure:
      return player.KeyPressure(channel, data1, data2);
    case kControlChange:
      return player.ControlChange(channel, data1, data2);
    case kProgramChange:
      return player.ProgramChange(channel, data1);
    case kChannelPressure:
      return player.ChannelPressure(channel, data1);
    case kPitchBend:
      // data1 holds the low seven bits: 0 and 64 give 64 * 128 = 8192, the centre.
      return player.PitchBend(channel, data1 | data2 << 7);
  }
  return MidiError;  // a decoded message is always one of the seven
}
