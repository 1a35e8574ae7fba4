#include "PartingMarker.h"

bool TPartingMarker::Observe(std::int32_t n, std::span<const std::uint8_t> notes) {
  if (FStep || notes.size() < 2) return false;
  for (const std::uint8_t note : notes.subspan(1)) {
    // Note numbers 60 and 188 sound the same: the device keeps seven bits.
    if ((note & 0x7F) != (notes[0] & 0x7F)) {
      FStep = n;
      return true;
    }
  }
  return false;
}
