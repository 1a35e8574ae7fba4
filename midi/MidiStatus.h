// The status bytes of MIDI's channel messages, named once for the whole module: the kind is the
// high four bits, the channel the low four. Bytes from 0xF0 up are system messages, from 0xF8 up
// real-time ones.
#pragma once

#include <cstdint>

namespace MidiStatus {
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kKeyPressure = 0xA0;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kChannelPressure = 0xD0;
constexpr std::uint8_t kPitchBend = 0xE0;
constexpr std::uint8_t kSystem = 0xF0;
constexpr std::uint8_t kRealTime = 0xF8;

constexpr std::uint8_t kStatusBit = 0x80;  // set in a status byte, clear in a data byte
constexpr std::uint8_t kKindMask = 0xF0;
constexpr std::uint8_t kChannelMask = 0x0F;
constexpr std::uint8_t kDataMask = 0x7F;

// Program change and channel pressure carry one data byte, the other channel messages two.
constexpr int DataBytes(std::uint8_t status) {
  const std::uint8_t kind = status & kKindMask;
  return kind == kProgramChange || kind == kChannelPressure ? 1 : 2;
}
}  // namespace MidiStatus
