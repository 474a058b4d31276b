#pragma once

// What a window's formulas write, seen from outside them: the tests that feed
// the formulas hostile texts and the random walk judge every result by these.

#include <set>
#include <string>
#include <string_view>

#include "common/calculations.h"
#include "common/window_spec.h"

namespace kovarel::test {

// "未定义" or a number text in the one spelling the program writes, so that
// reading it and writing it again gives it back unchanged.
bool showsANumber(std::string_view text);

// The window's number fields with their design texts (an output's blank text),
// as its formulas see them right after its Load.
Sheet designSheet(const WindowSpec& window);

// The fields that the calculation writes numbers into. Formulas run straight
// through, so the set is the same for every input; it is found by one run on
// the design texts. A field written with a fixed word ("无极点") is not in it.
std::set<std::string> numberOutputs(const Calculation& calculation, const WindowSpec& window);

}  // namespace kovarel::test
