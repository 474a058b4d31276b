/*
 * Stores values as text: assigning to a FieldRef formats the number and marks the field as
 * written, and the next read parses that text again.
 */
#include "common/sheet.h"

#include <stdexcept>

#include "common/number_text.h"

namespace kovarel {

FieldRef::operator Value() const { return readNumber(sheet_.text(name_)); }

FieldRef& FieldRef::operator=(Value value) {
    sheet_.setText(name_, writeNumber(value));
    return *this;
}

const std::string& Sheet::text(std::string_view name) const {
    auto found = texts_.find(name);
    if (found == texts_.end()) throw std::out_of_range("no field " + std::string(name));
    return found->second;
}

void Sheet::setText(std::string_view name, std::string text) {
    // Adds the field if the sheet lacks it, whereas text() throws.
    texts_.insert_or_assign(std::string(name), std::move(text));
    written_.emplace(name);
}

}  // namespace kovarel
