#include "WrittenNumber.h"

#include <cctype>

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The text without blanks and with a point for a comma, when it is [sign] digits [. digits]
// [E [sign] digits] with at least one digit before the exponent; empty otherwise.
std::string PlainDecimal(std::string_view text) {
  std::string s;
  for (const char c : text) {
    if (c == ' ') continue;
    s += c == ',' ? '.' : c;
  }
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return {};
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return {};
  }
  return i == s.size() ? s : std::string();
}

}  // namespace

bool ReadDecimal(std::string_view text, mpfr_ptr v) {
  const std::string plain = PlainDecimal(text);
  if (plain.empty()) return false;
  return mpfr_set_str(v, plain.c_str(), 10, MPFR_RNDN) == 0;
}

bool ReadWritten(const TWrittenNumber& number, mpfr_ptr v) {
  if (!number.text.empty() && ReadDecimal(number.text, v) &&
      mpfr_get_d(v, MPFR_RNDN) == number.value) {
    return true;
  }
  mpfr_set_d(v, number.value, MPFR_RNDN);
  return false;
}
