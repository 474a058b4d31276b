// Properties of reading and writing number texts, over many random values and
// texts: what the fixed examples of number_text_test show, for everything.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/number_text.h"
#include "tests/hostile_texts.h"
#include "tests/number_outputs.h"
#include "tests/written_form.h"

namespace kovarel {
namespace {

using test::Random;

constexpr int kRuns = 200000;

// Any finite double, each bit pattern as likely as any other, so that every
// power of ten from 1E-308 to 1E+308 and the subnormals come up.
double anyFiniteDouble(Random& random) {
    for (;;) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) return x;
    }
}

// A value of design size (1E-9 to 1E+9), just either side of a place where
// the written form changes (0.0001, 10^15) or rounding carries (…999.5), or
// among the largest doubles.
double anyTellingDouble(Random& random) {
    switch (random() % 5) {
    case 0: return std::uniform_real_distribution<double>(-1e9, 1e9)(random);
    case 4: return std::uniform_real_distribution<double>(1.797693134862e308, 1.7976931348623157e308)(random);
    case 1: return std::nextafter(1e-4, random() % 2 ? 0.0 : 1.0) * (random() % 2 ? 1 : -1);
    case 2: return std::nextafter(1e15, random() % 2 ? 0.0 : 2e15);
    default: {
        const double nines = 999999999999999.5 * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        return std::nextafter(nines, random() % 2 ? 0.0 : 1e300);
    }
    }
}

// The value rounded to 15 significant digits, as the C library rounds, which
// is what a written text must read back as.
double roundedTo15Digits(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    return std::strtod(buffer, nullptr);
}

void expectWrittenWell(double x) {
    const std::string text = writeNumber(x);
    ASSERT_TRUE(test::isWrittenForm(text)) << text << " for " << x;
    ASSERT_EQ(writeNumber(readNumber(text)), text) << "writing is not idempotent for " << x;
    if (text != "未定义") {
        ASSERT_EQ(readNumber(text).number(), roundedTo15Digits(x)) << text;
    }
}

TEST(WritingANumberProperty, GivesTheWrittenFormThatReadsBackToItsRoundedValue) {
    Random random(20240611);
    for (int run = 0; run < kRuns; ++run) {
        expectWrittenWell(anyFiniteDouble(random));
        expectWrittenWell(anyTellingDouble(random));
        if (HasFatalFailure()) return;
    }
}

// A text in an exactly-sized buffer with nothing after it: reading past the
// end is an error the address sanitizer reports, and bytes that lie past the
// end of the text must not change what it reads.
Value readExactly(const std::string& text) {
    auto buffer = std::make_unique<char[]>(text.size());
    std::memcpy(buffer.get(), text.data(), text.size());
    return readNumber(std::string_view(buffer.get(), text.size()));
}

std::string anyBytes(Random& random) {
    std::string bytes(random() % 24, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Texts close to numbers: pieces of number syntax, blanks and letters mixed.
std::string anyNumberishText(Random& random) {
    static const char* const pieces[] = {"1", "0", "9", ".", "-", "+", "e", "E", "d", "D", " ", "\t", "\n",
                                         "5", "00", "x", "V", ",", "未定义", "e-", "E+", "1e5", "  "};
    std::string text;
    for (int count = static_cast<int>(random() % 8); count >= 0; --count) text += pieces[random() % std::size(pieces)];
    return text;
}

bool sameValue(Value a, Value b) {
    return a.isDefined() == b.isDefined() && (!a.isDefined() || a.number() == b.number() ||
                                              (std::isnan(a.number()) && std::isnan(b.number())));
}

TEST(ReadingANumberProperty, NeverThrowsAndReadsNothingBeyondItsText) {
    Random random(7);
    for (int run = 0; run < kRuns; ++run) {
        std::string text;
        switch (run % 4) {
        case 0: text = anyBytes(random); break;
        case 1: text = anyNumberishText(random); break;
        case 2: text = test::randomFieldText(random); break;
        default: text = test::hostileTexts()[random() % test::hostileTexts().size()]; break;
        }
        Value read = 0.0;
        ASSERT_NO_THROW(read = readExactly(text)) << test::printable(text);
        // Digits right after the text's end must not be taken into its number.
        const std::string longer = text + "123e4";
        ASSERT_TRUE(sameValue(readNumber(std::string_view(longer).substr(0, text.size())), read))
            << test::printable(text);
        // Whatever is read is written in the written form.
        ASSERT_TRUE(test::isWrittenForm(writeNumber(read))) << test::printable(text);
    }
}

TEST(ReadingANumberProperty, BlanksAnywhereChangeNothing) {
    Random random(11);
    for (int run = 0; run < kRuns / 4; ++run) {
        const std::string text = run % 2 ? test::randomNumberText(random) : anyNumberishText(random);
        std::string spaced;
        for (char c : text) {
            while (random() % 3 == 0) spaced += " \t\n"[random() % 3];
            spaced += c;
        }
        ASSERT_TRUE(sameValue(readNumber(spaced), readNumber(text))) << test::printable(spaced);
    }
}

TEST(ReadingANumberProperty, AWordAfterTheNumberIsIgnored) {
    Random random(13);
    for (int run = 0; run < kRuns / 4; ++run) {
        const std::string number = writeNumber(anyTellingDouble(random));
        if (number == "未定义") continue;  // only the whole marker means undefined
        for (const char* unit : {"V", "uH", "mm2", "Khz", "欧", ",5", "x1"})
            ASSERT_EQ(readNumber(number + unit).number(), readNumber(number).number()) << number << unit;
    }
}

TEST(WrittenForm, AcceptsWhatTheExamplesShowAndRejectsTheRest) {
    for (const char* good : {"0", "8", "-3", "0.5", "0.0001", "0.333333333333333", "123456789012345", "1E-05",
                             "1.5E-05", "1E+15", "1.23456789012346E+17", "-1E-300", "5486.34262399999", "未定义"})
        EXPECT_TRUE(test::isWrittenForm(good)) << good;
    for (const char* bad : {"", " ", "-0", "+1", "8.0", "8.", ".5", "05", "0.00001", "1E+14", "1e-05", "1E-5",
                            "1E-005", "1.0E+15", "1234567890123456", "0.1234567890123456", "1,5", "12V", "inf",
                            "nan", "1E+15 ", "无极点"})
        EXPECT_FALSE(test::isWrittenForm(bad)) << bad;
}

}  // namespace
}  // namespace kovarel
