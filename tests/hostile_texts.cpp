/*
 * Supplies awkward field texts and random number texts to tests, and renders such texts for log
 * lines. randomFieldText chooses between randomNumberText and the fixed list in hostileTexts. All
 * random draws come from the caller's generator, so the same seed and the same order of calls
 * repeat the same texts with a given standard library.
 */
#include "tests/hostile_texts.h"

#include <cmath>
#include <cstdio>

#include "common/number_text.h"

namespace kovarel::test {

const std::vector<std::string>& hostileTexts() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. Texts
    // with a NUL byte pass their length, because a plain literal would end at the NUL; "1\0" "2"
    // is split so that the 2 is not read as part of the octal escape.
    static const std::vector<std::string> texts = {
        "", " ", "  ", "\t", "\n", " \t\n ",
        "未定义", " 未定义 ", "未定义1", "1未定义",
        "1e999", "-1e999", "1E-400", "-1E-400", "1e308", "1.7976931348623157e308", "1.8e308",
        "4.9e-324", "2.2250738585072014e-308", "-1e-320", "1e-5", "1E+15",
        "0", "-0", "+0", "0.0", "-0.0", "00000", ".", "-", "+", "--1", "+-1", "-.", ".e5",
        "0,5", "1,000.5", "12V", "5V/A", "1 000", "1 2 3 . 4 5", "1.2.3", "1e", "1e+", "1E-", "1D3", "2d-2", "e5",
        "abc", "x", "ABCDEFGHIJ", "inf", "-inf", "nan", "NaN", "0x1A", "0b101", "1/3", "(5)", "5%", "$5", "#",
        std::string(300, '9'), "0." + std::string(300, '0') + "1", "1" + std::string(300, '0'),
        "-" + std::string(300, '9') + "e-300", std::string(300, '.'), "1e" + std::string(30, '9'),
        std::string("\0", 1), std::string("1\0" "2", 3), std::string("\0" "5", 2),
        "\u202e123", "\u202b\u05d0\u05d1\u05d2", "\u0663\u0664", "\u200f5\u200e", "\ufeff7", "\u00a05",
        "😀", "1😀", "😀1", "🔥🔥🔥", "１２３", "三点五", "⁵", "½",
        std::string(20000, '7'), std::string(5000, ' ') + "8", "1" + std::string(40000, 'x'),
    };
    return texts;
}

std::string randomNumberText(Random& random) {
    std::uniform_int_distribution<int> pick(0, 99);
    const int shape = pick(random);
    if (shape < 5) return "0";
    // A mantissa in [1, 10) and a power of ten: mostly design-sized, now and
    // then at the edges of the double range.
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // Draws 0 to 4 have already returned "0"; 5 to 84 give powers from -9 to 9, and 85 to 99 give
    // powers from -330 to 330.
    const int power = shape < 85 ? std::uniform_int_distribution<int>(-9, 9)(random)
                                 : std::uniform_int_distribution<int>(-330, 330)(random);
    // At the far powers this overflows to infinity or underflows to zero, so the spellings below
    // can also yield "inf" or "-0".
    const double magnitude = mantissa(random) * std::pow(10.0, power);
    const double value = pick(random) < 20 ? -magnitude : magnitude;

    char buffer[64];
    // The hundred draws split evenly over five spellings. "%.17g" keeps enough digits to restore
    // the double exactly, while "%.3f" turns 1e-9 into "0.000".
    switch (pick(random) % 5) {
    case 0: return writeNumber(value);
    case 1: std::snprintf(buffer, sizeof buffer, "%.17g", value); return buffer;
    case 2: std::snprintf(buffer, sizeof buffer, "%.3f", value); return buffer;
    case 3: std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value)); return buffer;
    default: std::snprintf(buffer, sizeof buffer, "%.6e", value); return buffer;
    }
}

std::string randomFieldText(Random& random) {
    // Six draws in ten give a number, the other four an entry of the list.
    if (std::uniform_int_distribution<int>(0, 9)(random) < 6) return randomNumberText(random);
    const std::vector<std::string>& texts = hostileTexts();
    return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
}

std::string printable(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The limit counts bytes. With three-byte characters, bytes 40 and 41 still belong to the
        // character begun at 39, so the cut falls at 42, after 14 characters.
        if (i >= kShown && (c & 0xc0) != 0x80) break;  // cut between characters, not inside one
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    // i stops short of the size only when the loop broke off, so a text shown in full gets no
    // note.
    if (i < text.size()) shown += "…(" + std::to_string(text.size()) + " bytes)";
    return '"' + shown + '"';
}

}  // namespace kovarel::test
