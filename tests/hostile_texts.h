#pragma once

// Texts that a careless or hostile user may put into a field, and random
// number texts of every magnitude and spelling: what the random walk types and
// what the formulas are hammered with. Qt-free, UTF-8.

#include <random>
#include <string>
#include <vector>

namespace kovarel::test {

using Random = std::mt19937_64;

// Empty and blank texts, the undefined marker, overflow and underflow, a comma
// decimal, units and thousands blanks, letters, 300 digits, an embedded NUL,
// right-to-left and emoji characters, a very long line, and their relatives.
const std::vector<std::string>& hostileTexts();

// A number as a user or a formula may write it: any magnitude from tiny to
// huge, either sign, in plain, exponent or integer spelling.
std::string randomNumberText(Random& random);

// A field's text: mostly a random number, often a hostile text.
std::string randomFieldText(Random& random);

// The text made printable for a log line: control characters escaped, long
// texts cut with their length noted.
std::string printable(const std::string& text);

}  // namespace kovarel::test
