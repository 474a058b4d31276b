// Every registered Calculate, many thousands of times, on sheets of random and
// hostile texts: nothing may throw, every field a formula writes a number into
// shows "未定义" or a number in the written form, and a field written with a
// fixed word always gets that word. New windows are covered once registered.
//
//   KOVAREL_HAMMER_RUNS=N   runs per Calculate (default 20000)

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "common/calculations.h"
#include "common/window_kind.h"
#include "tests/hostile_texts.h"
#include "tests/number_outputs.h"
#include "tests/written_form.h"

namespace kovarel {

// Names a failing case by its window and button.
void PrintTo(const Calculation& calculation, std::ostream* out) {
    *out << calculation.window << " " << calculation.button;
}

namespace {

int runsPerCalculation() {
    const char* runs = std::getenv("KOVAREL_HAMMER_RUNS");
    return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 20000;
}

std::string describe(const Sheet& inputs) {
    std::ostringstream out;
    for (const auto& [name, text] : inputs.texts()) out << "  " << name << " = " << test::printable(text) << "\n";
    return out.str();
}

class EveryCalculate : public testing::TestWithParam<Calculation> {};

TEST_P(EveryCalculate, TakesAnyTextsAndWritesNumbersOrUndefined) {
    const Calculation& calculation = GetParam();
    const WindowKind* kind = findWindowKind(calculation.window);
    ASSERT_TRUE(kind) << calculation.window;
    const std::string where = std::string(calculation.window) + " " + std::string(calculation.button);

    const Sheet design = test::designSheet(kind->spec);
    Sheet onDefaults = design;
    calculation.calculate(onDefaults);
    const std::set<std::string> numbers = test::numberOutputs(calculation, kind->spec);

    test::Random random(std::hash<std::string>{}(where));
    for (int run = 0; run < runsPerCalculation(); ++run) {
        // Each field keeps its design text now and then, so that later formulas
        // see realistic values beside the hostile ones.
        Sheet::Texts texts = design.texts();
        for (auto& [name, text] : texts)
            if (random() % 4 != 0) text = test::randomFieldText(random);
        const Sheet inputs(texts);
        Sheet sheet(std::move(texts));
        try {
            calculation.calculate(sheet);
        } catch (const std::exception& error) {
            FAIL() << where << " threw " << error.what() << " on\n" << describe(inputs);
        }
        const auto& written = sheet.written();
        for (const std::string& name : written) {
            const std::string& text = sheet.text(name);
            if (numbers.contains(name)) {
                ASSERT_TRUE(test::isWrittenForm(text) && test::showsANumber(text))
                    << where << " " << name << " shows " << test::printable(text) << " on\n" << describe(inputs);
            } else {
                ASSERT_EQ(text, onDefaults.text(name)) << where << " " << name << " on\n" << describe(inputs);
            }
        }
        // Formulas run straight through: the same fields whatever the inputs.
        for (const std::string& name : onDefaults.written())
            ASSERT_TRUE(written.contains(name)) << where << " left " << name << " unwritten on\n" << describe(inputs);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCalculate, testing::ValuesIn(allCalculations()),
                         [](const testing::TestParamInfo<Calculation>& info) {
                             return "Calculation" + std::to_string(info.index) + "_" + std::string(info.param.button);
                         });

}  // namespace
}  // namespace kovarel
