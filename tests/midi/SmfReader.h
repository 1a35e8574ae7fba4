// A small Standard MIDI File reader for tests and fuzz targets, written from the file format's
// definition and not from our writer: chunks by their lengths (unknown chunks skipped), formats 0
// and 1, variable-length deltas of at most four bytes, running status, meta events and system
// exclusive messages. It reads what any file may hold, so that the writer's output is judged by
// the format rather than by the writer's own idea of it, and every byte it reads is bounds-checked:
// a malformed file gives an error, never a read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace smf {

// A channel message at its absolute time in ticks; data2 is 0 for the one-data-byte messages.
struct TChannelEvent {
  std::uint32_t tick;
  std::uint8_t status, data1, data2;
  bool operator==(const TChannelEvent&) const = default;
};

struct TMetaEvent {
  std::uint32_t tick;
  std::uint8_t type;
  std::vector<std::uint8_t> data;
};

struct TFile {
  int format = 0;
  int tracks = 0;
  int division = 0;                   // ticks per quarter note (SMPTE divisions are refused)
  std::vector<TChannelEvent> events;  // of every track, in their track's order
  std::vector<TMetaEvent> metas;
  bool endOfTrackLast = true;  // every track ends with its End of Track, and only there
};

namespace detail {

class TCursor {
 public:
  TCursor(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  bool Left(std::size_t n) const { return FSize - FPos >= n; }
  bool AtEnd() const { return FPos == FSize; }
  std::size_t Position() const { return FPos; }
  bool Byte(std::uint8_t& b) {
    if (!Left(1)) return false;
    b = FData[FPos++];
    return true;
  }
  bool Peek(std::uint8_t& b) const {
    if (!Left(1)) return false;
    b = FData[FPos];
    return true;
  }
  bool Big(int bytes, std::uint32_t& value) {
    if (!Left(static_cast<std::size_t>(bytes))) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | FData[FPos++];
    return true;
  }
  // A variable-length quantity: at most four bytes, 28 bits.
  bool VariableLength(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!Byte(b)) return false;
      value = value << 7 | (b & 0x7F);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  bool Bytes(std::size_t n, std::vector<std::uint8_t>& out) {
    if (!Left(n)) return false;
    out.assign(FData + FPos, FData + FPos + n);
    FPos += n;
    return true;
  }
  bool Skip(std::size_t n) {
    if (!Left(n)) return false;
    FPos += n;
    return true;
  }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};

inline int DataBytes(std::uint8_t status) {
  const int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

inline std::string ReadTrack(TCursor track, TFile& file) {
  std::uint32_t tick = 0;
  std::uint8_t running = 0;
  bool ended = false;
  while (!track.AtEnd()) {
    if (ended) file.endOfTrackLast = false;  // something after the End of Track
    std::uint32_t delta;
    if (!track.VariableLength(delta)) return "a delta time runs past the track or beyond 4 bytes";
    tick += delta;
    std::uint8_t first;
    if (!track.Peek(first)) return "an event without its status";
    if (first == 0xFF) {
      track.Skip(1);
      TMetaEvent meta{tick, 0, {}};
      std::uint32_t length;
      if (!track.Byte(meta.type) || !track.VariableLength(length) ||
          !track.Bytes(length, meta.data)) {
        return "a meta event runs past the track";
      }
      if (meta.type == 0x2F) ended = true;
      file.metas.push_back(std::move(meta));
      running = 0;
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      track.Skip(1);
      std::uint32_t length;
      if (!track.VariableLength(length) || !track.Skip(length)) {
        return "a system exclusive message runs past the track";
      }
      running = 0;
      continue;
    }
    std::uint8_t status = running;
    if ((first & 0x80) != 0) {
      track.Skip(1);
      status = first;
      if (status >= 0xF0) return "a system message inside a track";
    } else if (running == 0) {
      return "a data byte without a running status";
    }
    running = status;
    TChannelEvent event{tick, status, 0, 0};
    if (!track.Byte(event.data1) || (DataBytes(status) == 2 && !track.Byte(event.data2))) {
      return "a channel message runs past the track";
    }
    if (event.data1 > 0x7F || event.data2 > 0x7F) return "a data byte above 127";
    file.events.push_back(event);
  }
  if (!ended) file.endOfTrackLast = false;
  return "";
}

}  // namespace detail

// Reads the bytes of a file; "" on success, else what is wrong.
inline std::string Read(const std::vector<std::uint8_t>& bytes, TFile& file) {
  detail::TCursor in(bytes.data(), bytes.size());
  std::uint32_t id, length, format, tracks, division;
  if (!in.Big(4, id) || id != 0x4D546864 /* MThd */) return "no MThd chunk at the start";
  if (!in.Big(4, length) || length < 6) return "a header chunk shorter than 6 bytes";
  if (!in.Big(2, format) || !in.Big(2, tracks) || !in.Big(2, division) || !in.Skip(length - 6)) {
    return "the header chunk runs past the file";
  }
  if (format > 1) return "format " + std::to_string(format) + " is not read here";
  if (format == 0 && tracks != 1) return "a format 0 file with other than one track";
  if ((division & 0x8000) != 0 || division == 0) return "not a division in ticks per quarter";
  file = TFile{};
  file.format = static_cast<int>(format);
  file.tracks = static_cast<int>(tracks);
  file.division = static_cast<int>(division);
  int found = 0;
  while (!in.AtEnd()) {
    if (!in.Big(4, id) || !in.Big(4, length)) return "a chunk header runs past the file";
    if (!in.Left(length)) return "a chunk runs past the file";
    if (id == 0x4D54726B /* MTrk */) {
      std::vector<std::uint8_t> body;
      in.Bytes(length, body);
      const std::string error = detail::ReadTrack(detail::TCursor(body.data(), body.size()), file);
      if (!error.empty()) return "track " + std::to_string(found + 1) + ": " + error;
      ++found;
    } else {
      in.Skip(length);  // a chunk of another kind, which readers skip
    }
  }
  if (found != file.tracks) return "the header announces another number of tracks";
  return "";
}

}  // namespace smf
