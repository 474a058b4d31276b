#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/number_text.h"

using kovarel::asShown;
using kovarel::readNumber;
using kovarel::Value;
using kovarel::writeNumber;

namespace {

struct ReadCase {
    const char* text;
    double expected;
};

class ReadingANumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingANumber, TakesTheLongestLeadingDecimal) {
    const Value read = readNumber(GetParam().text);
    ASSERT_TRUE(read.isDefined()) << GetParam().text;
    EXPECT_EQ(read.number(), GetParam().expected) << "text: \"" << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingANumber, testing::Values(
    // blank texts that outputs are cleared with
    ReadCase{"", 0}, ReadCase{" ", 0}, ReadCase{"  ", 0},
    ReadCase{"20", 20}, ReadCase{"12V", 12}, ReadCase{"1 000", 1000}, ReadCase{"0,8", 0},
    ReadCase{".5", 0.5}, ReadCase{"-3", -3}, ReadCase{"+7", 7}, ReadCase{"2.5E-05", 0.000025},
    ReadCase{"2e3", 2000}, ReadCase{"abc", 0}, ReadCase{"1.2.3", 1.2},
    // blanks, tabs and line feeds vanish wherever they stand, even inside the exponent
    ReadCase{"\t1 2\n.5", 12.5}, ReadCase{"- 4", -4}, ReadCase{"1 e 3", 1000},
    // D is an exponent letter too; a letter without digits adds nothing
    ReadCase{"1.5D2", 150}, ReadCase{"3d-1", 0.3}, ReadCase{"5E", 5}, ReadCase{"5e+", 5}, ReadCase{"5Ex", 5},
    ReadCase{"5.", 5}, ReadCase{".", 0}, ReadCase{"-", 0}, ReadCase{"-.25", -0.25}, ReadCase{"E5", 0},
    ReadCase{"1E-400", 0},  // underflows to the nearest double, 0
    ReadCase{"0.360823254337096", 0.360823254337096},
    ReadCase{"未定义x", 0}));  // only the whole marker means undefined

TEST(ReadingANumber, UndefinedMarkerAndOverflowReadAsUndefined) {
    for (const char* text : {"未定义", " 未定义 ", "1E+400", "-1e999", "1e99999999999999999999"})
        EXPECT_FALSE(readNumber(text).isDefined()) << text;
}

TEST(ReadingANumber, IgnoresTheUserLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // harmless when that locale is not installed
    EXPECT_EQ(readNumber("0.8").number(), 0.8);
    EXPECT_EQ(readNumber("0,8").number(), 0.0);
    std::setlocale(LC_ALL, "C");
}

struct WriteCase {
    double value;
    const char* expected;
};

class WritingANumber : public testing::TestWithParam<WriteCase> {};

TEST_P(WritingANumber, Gives15SignificantDigits) {
    EXPECT_EQ(writeNumber(GetParam().value), GetParam().expected) << "value " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, WritingANumber, testing::Values(
    WriteCase{1.0 / 3, "0.333333333333333"}, WriteCase{2.0 / 3, "0.666666666666667"},
    WriteCase{0.1 + 0.2, "0.3"}, WriteCase{123456789012345.0, "123456789012345"},
    WriteCase{0.00001, "1E-05"}, WriteCase{0.000015, "1.5E-05"}, WriteCase{1e15, "1E+15"},
    WriteCase{1.23456789012346e17, "1.23456789012346E+17"}, WriteCase{0.0001, "0.0001"},
    WriteCase{0.0, "0"}, WriteCase{-0.0, "0"}, WriteCase{8.0, "8"}, WriteCase{0.5, "0.5"},
    WriteCase{-3.0, "-3"}, WriteCase{-0.00001, "-1E-05"}, WriteCase{369.6, "369.6"},
    WriteCase{999999999999999.0, "999999999999999"},
    WriteCase{9999999999999999.0, "1E+16"},        // rounding carries into a new power of ten
    WriteCase{0.000099999999999999999, "0.0001"},  // and back into plain form
    WriteCase{1e-300, "1E-300"}, WriteCase{1e300, "1E+300"}, WriteCase{-123.456, "-123.456"},
    WriteCase{5486.342623999994, "5486.34262399999"}));

TEST(WritingANumber, UndefinedIsWrittenAsTheMarker) {
    EXPECT_EQ(writeNumber(Value::undefined()), "未定义");
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::infinity()), "未定义");
    EXPECT_EQ(writeNumber(std::nan("")), "未定义");
}

// The largest doubles would show digits beyond the range of a double, which no
// field could read back: they are overflows. Just below, the digits still fit.
TEST(WritingANumber, ValuesWhoseDigitsPassTheLargestDoubleAreUndefined) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(writeNumber(largest), "未定义");
    EXPECT_EQ(writeNumber(-largest), "未定义");
    EXPECT_EQ(writeNumber(1.7976931348623151e308), "未定义");
    EXPECT_EQ(writeNumber(1.797693134862315e308), "1.79769313486231E+308");
    EXPECT_EQ(writeNumber(readNumber("1.79769313486231E+308")), "1.79769313486231E+308");
    EXPECT_EQ(writeNumber(9.99999999999999e307), "9.99999999999999E+307");
}

TEST(WritingANumber, WrittenTextReadsBackToTheShownDigits) {
    for (double x : {1.0 / 3, 2.0 / 7, 1e-7 / 3, 12345.678901234567, -9.87654321e20}) {
        const std::string text = writeNumber(x);
        EXPECT_EQ(writeNumber(readNumber(text)), text);
    }
}

// An intermediate rounded as a field would show it: the digits a later root sees.
TEST(WritingANumber, AsShownKeepsTheFifteenDigitsOfTheText) {
    const Value quotient = asShown(1.5 / 66.2);
    EXPECT_EQ(quotient.number(), 0.0226586102719033);
    EXPECT_NE(quotient.number(), 1.5 / 66.2);
    EXPECT_EQ(asShown(2055.2808056174604).number(), 2055.28080561746);
    EXPECT_FALSE(asShown(Value::undefined()).isDefined());
}

}  // namespace
