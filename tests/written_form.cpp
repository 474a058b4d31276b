/*
 * Checks a number's text by its characters alone. After the fixed texts and an optional minus are
 * dealt with, the rest must fit the plain or the exponent form, whose ranges do not overlap, so a
 * value has one accepted spelling.
 */
#include "tests/written_form.h"

#include <cstddef>

namespace kovarel::test {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - at;
}

// "d", "d.ddd" with no trailing zero: the mantissa of the exponent form.
bool isMantissa(std::string_view text) {
    if (text.empty() || text[0] < '1' || text[0] > '9') return false;
    if (text.size() == 1) return true;
    if (text[1] != '.' || text.size() < 3 || text.back() == '0') return false;
    // The size less the point is the digit count: "1.25" has size 4 and 3 digits.
    return digitsFrom(text, 2) == text.size() - 2 && text.size() - 1 <= 15;
}

bool isExponentForm(std::string_view text) {
    const std::size_t e = text.find('E');
    if (e == std::string_view::npos || !isMantissa(text.substr(0, e))) return false;
    const std::string_view exponent = text.substr(e + 1);
    if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) return false;
    if (digitsFrom(exponent, 1) != exponent.size() - 1) return false;
    int power = 0;
    for (char c : exponent.substr(1)) power = power * 10 + (c - '0');
    if (exponent.size() > 3 && exponent[1] == '0') return false;  // no third digit without need
    // "1E-05" passes, but "1E-04" fails because 0.0001 is written plainly; likewise "1E+15" passes
    // and "1E+14" fails.
    return exponent[0] == '-' ? power > 4 : power >= 15;
}

bool isPlainForm(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (whole.empty() || digitsFrom(whole, 0) != whole.size()) return false;
    if (point == std::string_view::npos) return whole[0] != '0' && whole.size() <= 15;
    const std::string_view fraction = text.substr(point + 1);
    if (fraction.empty() || digitsFrom(fraction, 0) != fraction.size() || fraction.back() == '0') return false;
    if (whole != "0") return whole[0] != '0' && whole.size() + fraction.size() <= 15;
    const std::size_t zeros = fraction.find_first_not_of('0');
    // Zeros after the point are not significant digits: "0.00012" has 3 zeros and 2 digits and
    // passes, while "0.00001" has 4 zeros and must be "1E-05".
    return zeros <= 3 && fraction.size() - zeros <= 15;  // 0.0001 is the smallest plain value
}

}  // namespace

bool isWrittenForm(std::string_view text) {
    // Matched before the minus is removed, so "-0" is rejected: the plain form refuses a lone
    // zero.
    if (text == "0" || text == "未定义") return true;
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    return isPlainForm(text) || isExponentForm(text);
}

}  // namespace kovarel::test
