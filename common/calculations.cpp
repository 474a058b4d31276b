/*
 * Keeps the registered calculations in one list. It is a function-local static, built on first
 * use, so registrations from static initialisers find it ready in any order. Lookup returns the
 * first match or null.
 */
#include "common/calculations.h"

namespace kovarel {

namespace {

std::vector<Calculation>& registry() {
    static std::vector<Calculation> calculations;
    return calculations;
}

}  // namespace

const std::vector<Calculation>& allCalculations() { return registry(); }

const Calculation* findCalculation(std::string_view window, std::string_view button) {
    for (const Calculation& calculation : registry())
        if (calculation.window == window && calculation.button == button) return &calculation;
    return nullptr;
}

CalculationRegistration::CalculationRegistration(Calculation calculation) {
    registry().push_back(calculation);
}

}  // namespace kovarel
