#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "common/value.h"

namespace kovarel {

class Sheet;

// One field of a sheet, as a formula sees it: reading converts the field's
// current text, assigning stores the text of the value. A result that a later
// formula reads is therefore read back with the 15 digits the field shows,
// exactly as in the window.
class FieldRef {
public:
    FieldRef(Sheet& sheet, std::string name) : sheet_(sheet), name_(std::move(name)) {}

    operator Value() const;
    FieldRef& operator=(Value value);
    FieldRef& operator=(const FieldRef& other) { return *this = Value(other); }

private:
    Sheet& sheet_;
    std::string name_;
};

// The texts of a window's number fields, by control name ("Text1", ...). It is
// what a window hands to its formulas and takes back from them, so the formulas
// need no window system.
class Sheet {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    Sheet() = default;
    explicit Sheet(Texts texts) : texts_(std::move(texts)) {}

    FieldRef operator[](std::string_view name) { return FieldRef(*this, std::string(name)); }

    // Reading a field the sheet does not hold is a slip in a formula, not a user
    // input, so it fails loudly (std::out_of_range) instead of reading as 0.
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string text);

    const Texts& texts() const { return texts_; }
    // The fields that formulas wrote, so a window copies back only those.
    const std::set<std::string, std::less<>>& written() const { return written_; }

private:
    Texts texts_;
    std::set<std::string, std::less<>> written_;
};

}  // namespace kovarel
