#pragma once

// An independent model of a window's formulas, for tests that check the program
// against the design equations written out again: plain doubles, NaN for a
// field that shows 未定义, each result written as its field would show it and
// read back from that text by the formulas after it.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/sheet.h"

namespace kovarel::test {

class ModelFields {
public:
    explicit ModelFields(Sheet::Texts texts) : texts_(std::move(texts)) {}

    double operator[](std::string_view name) const {
        const Value value = readNumber(texts_.find(name)->second);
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
