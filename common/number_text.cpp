#include "common/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace kovarel {

namespace {

bool isDropped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isDropped(c)) kept += c;
    return kept;
}

// The longest leading decimal number of `text`, respelled for strtod (sign,
// digits, ".", "e", exponent); empty when no digit stands at the start.
std::string leadingDecimal(const std::string& text) {
    std::size_t i = 0;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];

    bool sawDigit = false, sawPoint = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            sawDigit = true;
        } else if (text[i] == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        number += text[i];
    }
    if (!sawDigit) return {};

    // An exponent counts only when digits follow its letter (and sign).
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j])) exponent += text[j++];
        if (j > digitsStart) number += exponent;
    }
    return number;
}

// strtod in the "C" locale, so that "." is the decimal point whatever the
// user's locale says.
double parseInCLocale(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

// The largest double, 1.7976931348623157E+308, to the 15 digits that are shown.
constexpr int kLargestExponent = 308;
constexpr std::string_view kLargestDigits = "179769313486231";

std::string trimmedFraction(std::string digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

}  // namespace

Value readNumber(std::string_view text) {
    const std::string kept = withoutBlanks(text);
    if (kept == kUndefinedText) return Value::undefined();
    const std::string number = leadingDecimal(kept);
    if (number.empty()) return 0.0;
    return parseInCLocale(number);  // overflow gives infinity, which Value takes as undefined
}

std::string writeNumber(Value value) {
    if (!value.isDefined()) return std::string(kUndefinedText);
    const double x = value.number();
    if (x == 0.0) return "0";

    // Correctly rounded to 15 significant digits: "d.dddddddddddddde±XX".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    const std::string rounded(buffer);
    const std::size_t ePos = rounded.find('e');
    const std::string digits = rounded.substr(0, 1) + rounded.substr(2, ePos - 2);  // 15 digits
    const int exponent = std::atoi(rounded.c_str() + ePos + 1);
    // The largest doubles round up, at 15 digits, past the largest double: that
    // text would read back as an overflow, so the value shows as one.
    if (exponent == kLargestExponent && digits > kLargestDigits) return std::string(kUndefinedText);

    std::string text = x < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        const std::string fraction = trimmedFraction(digits.substr(1));
        text += digits.substr(0, 1);
        if (!fraction.empty()) text += "." + fraction;
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += exponentText;
    } else if (exponent >= 0) {
        const std::string fraction = trimmedFraction(digits.substr(exponent + 1));
        text += digits.substr(0, exponent + 1);
        if (!fraction.empty()) text += "." + fraction;
    } else {
        text += "0." + std::string(-exponent - 1, '0') + trimmedFraction(digits);
    }
    return text;
}

Value asShown(Value value) { return readNumber(writeNumber(value)); }

}  // namespace kovarel
