/*
 * Compares the reason's text with a five-entry table and returns the English wording of the match;
 * a text without a match comes back unchanged, so callers can pass any message through without
 * checking where it came from.
 */
#include "EnglishReason.h"

#include <array>
#include <utility>

#include "Reasons.h"

std::string EnglishReason(const std::string& reason) {
  static const std::array<std::pair<const char*, const char*>, 5> kEnglish = {{
      {quendra::reason::kEscaped, "the orbit escaped to infinity"},
      {quendra::reason::kFloatingPointFault,
       "floating-point fault (invalid, division by zero or overflow)"},
      {quendra::reason::kDerivativeNotFinite, "f'(x) is not a finite number"},
      {quendra::reason::kNoSteps, "no steps to average over"},
      {quendra::reason::kInvalidOperation, "Invalid floating point operation"},
  }};
  for (const auto& [own, english] : kEnglish)
    if (reason == own) return english;
  return reason;
}
