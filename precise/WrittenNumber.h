// A number as the user wrote it, for the high-precision shadow: 0,3 is 3/10, not the double
// nearest it.
#pragma once

#include <mpfr.h>

#include <string>
#include <string_view>

struct TWrittenNumber {
  // The double the run uses.
  double value = 0;
  // The decimal text typed (comma or point, blanks ignored, an exponent E allowed); empty for a
  // value that was never text, such as one set by a slider, which is then its double.
  std::string text;
};

// Reads a decimal text into `v`, rounded once to v's precision. False, and `v` untouched, when
// the text is not a plain decimal number (a sign, digits with a comma or a point, an exponent).
bool ReadDecimal(std::string_view text, mpfr_ptr v);

// The number into `v`: its text when that is a plain decimal that rounds to its double (so a text
// that does not spell the value is never used), otherwise the double. True when the text was read.
bool ReadWritten(const TWrittenNumber& number, mpfr_ptr v);
