#pragma once

// The choices of the loop module's design path and where their results live.
// All of it is held by the pages themselves: the converter class is the option
// selected on `hlsj`, the compensator type the option selected on `sjbchl`, the
// page that led to `sjbchl` a number in its hidden field, and the results are the
// texts of hidden fields of the computing pages.

#include <array>
#include <string_view>

namespace kovarel::loop {

inline constexpr std::string_view kClassChoice = "hlsj";
inline constexpr std::string_view kCompensatorChoice = "sjbchl";
// Which control-to-output page led to `sjbchl`: 0 from `sjms`, 1 from `fjhlsj`.
inline constexpr std::string_view kOriginMarker = "Text1";

// A converter class: its option on `hlsj`, its control-to-output page with the
// page's gain, fp and fesr fields, and the result window's fields for them.
struct ConverterClass {
    std::string_view option;
    std::string_view page;
    int marker;
    std::array<std::string_view, 3> results;
    std::array<std::string_view, 3> shownAs;
};
inline constexpr std::array<ConverterClass, 2> kConverterClasses{{
    {"Option1", "sjms", 0, {"Text7", "Text8", "Text9"}, {"Text1", "Text2", "Text3"}},
    {"Option2", "fjhlsj", 1, {"Text7", "Text8", "Text9"}, {"Text4", "Text5", "Text6"}},
}};

// A compensator type: its option on `sjbchl`, its page, whether the page computes
// (type 4 only takes its entries), and the page's gain, zero and pole fields. The
// result window shows them in its own Text7, Text8, Text9.
struct CompensatorType {
    std::string_view option;
    std::string_view page;
    bool computes;
    std::array<std::string_view, 3> results;
};
inline constexpr std::array<CompensatorType, 4> kCompensatorTypes{{
    {"Option1", "补偿计算", true, {"Text4", "Text5", "Text6"}},
    {"Option2", "bcjs2", true, {"Text5", "Text6", "Text7"}},
    {"Option3", "bcjs3", true, {"Text6", "Text7", "Text8"}},
    {"Option4", "bcjs4", false, {"Text8", "Text9", "Text10"}},
}};
inline constexpr std::array<std::string_view, 3> kCompensatorShownAs{"Text7", "Text8", "Text9"};

// The text a pole field of types 1 and 2 holds.
inline constexpr std::string_view kNoPole = "无极点";

}  // namespace kovarel::loop
