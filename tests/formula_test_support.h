#pragma once

// Helpers for the tests of a window's formulas: running one of its buttons'
// formulas on field texts, and an independent model to check them against.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calculations.h"
#include "common/number_text.h"
#include "common/sheet.h"

namespace kovarel::test {

using TypedTexts = std::vector<std::pair<std::string, std::string>>;

// The fields after the button's formulas ran on the window's opening texts with
// the typed ones put in; written() then holds what the formulas wrote.
inline Sheet calculated(std::string_view window, std::string_view button, Sheet::Texts opening,
                        const TypedTexts& typed = {}) {
    for (const auto& [field, text] : typed) opening[field] = text;
    Sheet sheet(std::move(opening));
    const Calculation* calculation = findCalculation(window, button);
    EXPECT_NE(calculation, nullptr) << window << " " << button;
    if (calculation) calculation->calculate(sheet);
    return sheet;
}

// A window's formulas written out again, for tests that check the program
// against the design equations: plain doubles, NaN for a field that shows
// 未定义, each result written as its field would show it and read back from that
// text by the formulas after it.
class ModelFields {
public:
    explicit ModelFields(Sheet::Texts texts) : texts_(std::move(texts)) {}

    double operator[](std::string_view name) const {
        const auto found = texts_.find(name);
        if (found == texts_.end()) throw std::out_of_range("the model reads no field " + std::string(name));
        const Value value = readNumber(found->second);
        return value.isDefined() ? value.number() : std::numeric_limits<double>::quiet_NaN();
    }
    // A result that is not a finite number (a division by zero, an overflow,
    // anything computed from 未定义) shows 未定义.
    void set(std::string_view name, double value) {
        texts_.insert_or_assign(std::string(name),
                                std::isfinite(value) ? writeNumber(value) : std::string(kUndefinedText));
    }
    const Sheet::Texts& texts() const { return texts_; }

private:
    Sheet::Texts texts_;
};

}  // namespace kovarel::test
