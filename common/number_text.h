#pragma once

#include <string>
#include <string_view>

#include "common/value.h"

namespace kovarel {

// The text that an undefined result shows, and that reads back as undefined.
inline constexpr std::string_view kUndefinedText = "未定义";

// Reads a number field's text the way every field of the program reads:
// blanks, tabs and line feeds are dropped wherever they stand, then the longest
// leading decimal number is taken (sign, digits with at most one ".", an exponent
// with E or D); a text without a digit reads as 0. "未定义" reads as undefined,
// and so does a number beyond the range of a double.
Value readNumber(std::string_view text);

// Writes a number with at most 15 significant digits, plain form for powers of
// ten from -5 up to 14, exponent form (1.5E-05, 1E+15) outside, no trailing zeros,
// no thousands separators; an undefined value is written "未定义".
std::string writeNumber(Value value);

// A value written as a field would show it and read back: for an intermediate
// that a formula rounds to its 15 digits, as if it had passed through a field.
Value asShown(Value value);

}  // namespace kovarel
