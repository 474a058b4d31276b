#pragma once

#include <string_view>

namespace kovarel::test {

// Whether a text has the one form in which the program writes a number, checked
// character by character against the writing rules rather than by writing a
// number again: "0"; or an optional "-", at most 15 significant digits without
// trailing zeros after a ".", in plain form for 0.0001 <= |x| < 10^15 (no
// leading zeros but the one before a "." of a value below 1) and otherwise in
// exponent form d[.ddd]E±XX with an exponent of at least two digits; or "未定义".
bool isWrittenForm(std::string_view text);

}  // namespace kovarel::test
