// Positions in a formula count characters as a person sees them, i.e. UTF-8 code points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace quendra {

// Code points in `text`, counting every byte that is not a continuation byte (10xxxxxx), so that
// invalid UTF-8 still gives a finite, sensible count.
inline std::size_t CountCodePoints(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

// The 1-based position of the first character after `consumedBytes` bytes of `text`.
inline std::int32_t ErrorPosition(std::string_view text, std::size_t consumedBytes) {
  const std::size_t pos = CountCodePoints(text.substr(0, consumedBytes)) + 1;
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(pos < kMax ? pos : kMax);
}

}  // namespace quendra
