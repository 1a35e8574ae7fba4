#include "MidiRecord.h"

#include <limits>

#include "MidiStatus.h"

namespace {

// A Standard MIDI File's variable-length number: 7 bits a byte, most significant first, every byte
// but the last with its top bit set. Answers how many bytes it took (at most 5 for 32 bits).
int PutVariableLength(std::uint32_t value, unsigned char* out) {
  unsigned char reversed[5];
  int n = 0;
  do {
    reversed[n++] = static_cast<unsigned char>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  for (int i = 0; i < n; ++i) {
    out[i] = static_cast<unsigned char>(reversed[n - 1 - i] | (i + 1 < n ? 0x80 : 0));
  }
  return n;
}

// A variable-length number takes at most four bytes in a file, so a delta time is at most 2^28 - 1
// ticks (some 74 hours). A longer wait before a message is carried by empty text events (meta
// event 1, no text) of that delta each, which players pass over.
constexpr std::uint32_t kLongestDelta = 0x0FFFFFFF;
constexpr unsigned char kEmptyText[] = {0xFF, 0x01, 0x00};

}  // namespace

std::string TMidiRecord::Append(const TTimedMidiMessage& m) {
  if (m.timeMs < FLastTimeMs) return "its time goes backwards";
  if (m.timeMs > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
    return "its time is beyond 2^31 ms";
  }
  if ((m.status & MidiStatus::kStatusBit) == 0 || m.status >= MidiStatus::kSystem) {
    return "not a channel message (status " + std::to_string(m.status) + ")";
  }
  const bool oneDataByte = MidiStatus::DataBytes(m.status) == 1;
  if (m.data1 > MidiStatus::kDataMask || (!oneDataByte && m.data2 > MidiStatus::kDataMask)) {
    return "a data byte above 127";
  }
  if (FDropped > 0) {  // the record keeps the run's beginning whole: no later message after a gap
    ++FDropped;
    return "";
  }
  // At most 2^31 ms after the last: 8 waits of 7 bytes, then the message.
  unsigned char event[8 * 7 + 8];
  int size = 0;
  std::uint32_t delta = m.timeMs - FLastTimeMs;
  for (; delta > kLongestDelta; delta -= kLongestDelta) {
    size += PutVariableLength(kLongestDelta, event + size);
    for (const unsigned char byte : kEmptyText) event[size++] = byte;
  }
  size += PutVariableLength(delta, event + size);
  event[size++] = m.status;
  event[size++] = m.data1;
  if (!oneDataByte) event[size++] = m.data2;
  if (FBytes.size() + static_cast<std::size_t>(size) > FMaxBytes) {
    ++FDropped;
    return "";
  }
  FBytes.insert(FBytes.end(), event, event + size);
  FLastTimeMs = m.timeMs;
  ++FCount;
  return "";
}

void TMidiRecord::Clear() {
  FBytes.clear();
  FCount = 0;
  FDropped = 0;
  FLastTimeMs = 0;
}

std::vector<TTimedMidiMessage> TMidiRecord::Messages() const {
  std::vector<TTimedMidiMessage> messages;
  messages.reserve(FCount);
  std::uint32_t time = 0;
  for (std::size_t i = 0; i < FBytes.size();) {
    std::uint32_t delta = 0;
    unsigned char byte;
    do {
      byte = FBytes[i++];
      delta = delta << 7 | (byte & 0x7F);
    } while ((byte & 0x80) != 0);
    time += delta;
    if (FBytes[i] == kEmptyText[0]) {  // a wait
      i += sizeof kEmptyText;
      continue;
    }
    TTimedMidiMessage m{time, FBytes[i], FBytes[i + 1], 0};
    const bool oneDataByte = MidiStatus::DataBytes(m.status) == 1;
    if (!oneDataByte) m.data2 = FBytes[i + 2];
    i += oneDataByte ? 2 : 3;
    messages.push_back(m);
  }
  return messages;
}
