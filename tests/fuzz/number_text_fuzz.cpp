// Coverage-guided fuzzing of reading and writing number texts (libFuzzer, run
// by scripts/fuzz). The same checks replay the committed corpus in the test
// suite (corpus_replay.cpp), so whatever the fuzzer once found stays tested.
//
// An input is read as a field's text; its first eight bytes are also taken as
// a double to be written.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/number_text.h"
#include "tests/written_form.h"

namespace {

void require(bool holds, const char* what, const std::string& text) {
    if (holds) return;
    std::fprintf(stderr, "number text fuzz: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

void checkWritten(const std::string& text) {
    require(kovarel::test::isWrittenForm(text), "not in the written form", text);
    require(kovarel::writeNumber(kovarel::readNumber(text)) == text, "does not read back to itself", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kovarel::Value read = kovarel::readNumber(text);
    checkWritten(kovarel::writeNumber(read));

    // Digits after the text's end must not be read into it.
    std::string longer(text);
    longer += "987e6";
    const kovarel::Value prefix = kovarel::readNumber(std::string_view(longer).substr(0, size));
    require(prefix.isDefined() == read.isDefined() && (!read.isDefined() || prefix.number() == read.number()),
            "reads past its end", std::string(text));

    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        const std::string written = kovarel::writeNumber(x);
        checkWritten(written);
        require(std::isfinite(x) || written == "未定义", "a non-finite value is written as a number", written);
    }
    return 0;
}
