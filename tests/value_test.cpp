/*
 * Pins down the arithmetic that formulas run on. Value is a double that can also be undefined, and
 * Sheet holds the fields' texts, which formulas read and write as Values. An impossible or
 * overflowing step gives undefined, which then spreads through later operations and, as a marker
 * text, through the fields, while formulas that do not depend on it still run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/sheet.h"

namespace kovarel {
namespace {

const Value undefined = Value::undefined();

TEST(Value, ArithmeticOfDefinedValuesIsPlainDoubleArithmetic) {
    // 1 + 6 - 0.5 = 6.5.
    EXPECT_EQ((Value(1) + 2 * Value(3) - 4 / Value(8)).number(), 6.5);
    EXPECT_EQ((-Value(2)).number(), -2);
    EXPECT_EQ(sqrt(Value(2)).number(), std::sqrt(2.0));
    EXPECT_EQ(pow(Value(10), 0.3).number(), std::pow(10.0, 0.3));
    EXPECT_EQ(log10(Value(2)).number(), std::log10(2.0));
}

TEST(Value, ImpossibleOperationsAreUndefined) {
    const double huge = std::numeric_limits<double>::max();
    // Besides the domain errors, results beyond the largest double count as undefined, and so do
    // infinity and NaN passed in directly.
    const Value cases[] = {
        Value(5) / 0, Value(0) / 0, Value(5) / -0.0, sqrt(Value(-1)), log10(Value(0)), log10(Value(-2)),
        pow(Value(-8), 0.5), pow(Value(0), -1), Value(huge) * 2, Value(huge) + Value(huge),
        Value(std::numeric_limits<double>::infinity()), Value(std::nan("")),
    };
    for (const Value& value : cases) EXPECT_FALSE(value.isDefined());
}

TEST(Value, UndefinedSpreadsThroughEveryOperation) {
    // Plain doubles would lose the mark in two of these: std::pow gives 1 for NaN to the power 0
    // and for 1 to the power NaN.
    const Value cases[] = {undefined + 1, 1 - undefined, undefined * 0, 0 * undefined, undefined / 1,
                           1 / undefined, -undefined,    sqrt(undefined), log10(undefined), pow(undefined, 0),
                           pow(1, undefined)};
    for (const Value& value : cases) EXPECT_FALSE(value.isDefined());
}

TEST(Value, DividingByAnInfiniteIntermediateIsUndefinedNotZero) {
    const double huge = std::numeric_limits<double>::max();
    // With plain doubles the divisor would be infinity and the quotient a believable 0.
    EXPECT_FALSE((5.2 / (Value(huge) * 10)).isDefined());
}

TEST(Sheet, FormulasReadTheTextAndWriteTheTextOfTheirValues) {
    Sheet f({{"Text1", "1"}, {"Text2", "3"}, {"Text3", ""}, {"Text4", "12V"}});
    f["Text3"] = f["Text1"] / f["Text2"];
    EXPECT_EQ(f.text("Text3"), "0.333333333333333");
    // The next formula reads the 15 shown digits, not the double computed above.
    f["Text5"] = f["Text3"] * 3;
    EXPECT_EQ(f.text("Text5"), "0.999999999999999");
    f["Text6"] = f["Text4"];
    // Reading "12V" takes the number at its start, and the number is what gets written, not the
    // source text.
    EXPECT_EQ(f.text("Text6"), "12");
    EXPECT_EQ(f.written(), (std::set<std::string, std::less<>>{"Text3", "Text5", "Text6"}));
}

TEST(Sheet, UndefinedResultShowsTheMarkerAndSpreadsThroughTheText) {
    Sheet f({{"Text1", "1"}, {"Text2", "0"}});
    f["Text3"] = f["Text1"] / f["Text2"];
    f["Text4"] = f["Text3"] * 0;
    f["Text5"] = f["Text1"] + 1;  // formulas that do not read it still run
    EXPECT_EQ(f.text("Text3"), "未定义");
    EXPECT_EQ(f.text("Text4"), "未定义");
    EXPECT_EQ(f.text("Text5"), "2");
}

TEST(Sheet, ReadingAFieldItDoesNotHoldIsAnError) {
    // Writing to an absent field adds it, as Text5 above shows; reading one throws, and the
    // conversion to Value is what reads.
    Sheet f;
    EXPECT_THROW(static_cast<void>(Value(f["Text9"])), std::out_of_range);
}

}  // namespace
}  // namespace kovarel
