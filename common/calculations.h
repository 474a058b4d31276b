#pragma once

#include <string_view>
#include <vector>

#include "common/sheet.h"

namespace kovarel {

// A window's compute operation: formulas from its fields to its output fields.
using CalculateFunction = void (*)(Sheet&);

// One "计算"-style button of one window and the formulas its Click runs.
struct Calculation {
    std::string_view window;  // window name, e.g. "反激变压器"
    std::string_view button;  // button control name, e.g. "Command1"
    CalculateFunction calculate;
};

// Every window's calculations, in registration order. Tests and tools drive
// every calculator through this one list; windows look their own up in it.
const std::vector<Calculation>& allCalculations();
const Calculation* findCalculation(std::string_view window, std::string_view button);

// Formula units register themselves at start-up:
//     const CalculationRegistration registration{{"反激变压器", "Command1", calculateFlyback}};
struct CalculationRegistration {
    explicit CalculationRegistration(Calculation calculation);
};

}  // namespace kovarel
