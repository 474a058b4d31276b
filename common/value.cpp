/*
 * Does formula arithmetic on numbers that may be undefined. Two-operand functions go through
 * combine, which stops at an undefined operand, and each computed result is wrapped by the Value
 * constructor, which drops infinity and NaN.
 */
#include "common/value.h"

#include <cmath>

namespace kovarel {

namespace {

Value checked(double result) { return Value(result); }

template <typename Operation>
Value combine(Value a, Value b, Operation operation) {
    // Tested before the operation because number() needs a defined value; undefined to the power 0
    // therefore stays undefined, not 1.
    if (!a.isDefined() || !b.isDefined()) return Value::undefined();
    return checked(operation(a.number(), b.number()));
}

}  // namespace

Value::Value(double number) {
    // Otherwise number_ stays empty: 1e308 * 10 overflows to infinity and becomes undefined.
    if (std::isfinite(number)) number_ = number;
}

Value operator+(Value a, Value b) { return combine(a, b, [](double x, double y) { return x + y; }); }
Value operator-(Value a, Value b) { return combine(a, b, [](double x, double y) { return x - y; }); }
Value operator*(Value a, Value b) { return combine(a, b, [](double x, double y) { return x * y; }); }

Value operator/(Value a, Value b) {
    if (b.isDefined() && b.number() == 0.0) return Value::undefined();
    return combine(a, b, [](double x, double y) { return x / y; });
}

Value operator-(Value a) {
    if (!a.isDefined()) return a;
    return Value(-a.number());
}

Value sqrt(Value x) {
    if (!x.isDefined() || x.number() < 0.0) return Value::undefined();
    return Value(std::sqrt(x.number()));
}

// NaN from a negative base with a fractional exponent, or infinity from 0 to a
// negative power, are caught by Value's own finiteness check.
Value pow(Value base, Value exponent) {
    return combine(base, exponent, [](double b, double e) { return std::pow(b, e); });
}

Value log10(Value x) {
    // Zero is refused here, while sqrt accepts it and returns 0.
    if (!x.isDefined() || x.number() <= 0.0) return Value::undefined();
    return Value(std::log10(x.number()));
}

}  // namespace kovarel
