/*
 * Runs a calculation once on a sheet made from a window's number fields, then keeps the names of
 * those written fields whose text comes back unchanged from reading and writing.
 */
#include "tests/number_outputs.h"

#include "common/number_text.h"

namespace kovarel::test {

// "8.0" fails, as it is written back as "8".
bool showsANumber(std::string_view text) { return writeNumber(readNumber(text)) == text; }

Sheet designSheet(const WindowSpec& window) {
    Sheet::Texts texts;
    for (const ControlSpec& control : window.controls)
        if (control.kind == ControlKind::NumberField) texts.emplace(control.name, control.text);
    return Sheet(std::move(texts));
}

std::set<std::string> numberOutputs(const Calculation& calculation, const WindowSpec& window) {
    Sheet sheet = designSheet(window);
    calculation.calculate(sheet);
    std::set<std::string> fields;
    for (const std::string& name : sheet.written())
        if (showsANumber(sheet.text(name))) fields.insert(name);
    return fields;
}

}  // namespace kovarel::test
