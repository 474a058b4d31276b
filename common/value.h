#pragma once

#include <optional>

namespace kovarel {

// A number that a formula reads or computes, or "undefined".
//
// Undefined covers a zero divisor, the root of a negative number, the logarithm
// of a number that is not positive, any result that is not a finite double, and
// any operation on an undefined operand. The state spreads through every later
// formula that reads it, so an impossible design never shows a plausible number
// (5.2 / (an infinite intermediate) is undefined, not 0). Formulas written with
// this type read exactly as the design equations are written.
class Value {
public:
    Value(double number);  // implicit, so constants read as in the formula: x / 1.414
    static Value undefined() { return Value(); }

    bool isDefined() const { return number_.has_value(); }
    // The number itself; only meaningful when isDefined().
    double number() const { return *number_; }

private:
    Value() = default;
    std::optional<double> number_;
};

Value operator+(Value a, Value b);
Value operator-(Value a, Value b);
Value operator*(Value a, Value b);
Value operator/(Value a, Value b);
Value operator-(Value a);

Value sqrt(Value x);
Value pow(Value base, Value exponent);
Value log10(Value x);

}  // namespace kovarel
