#pragma once

#include <utility>

// What the flyback window shows after "计算" on its design defaults, to the last
// digit. Text10, Text11, Text23, Text25, Text26 and Text28 come out like this only
// when each result is read back from the text shown in its field.
inline constexpr std::pair<const char*, const char*> kFlybackWorkedExample[] = {
    {"Text15", "0.101030511214387"}, {"Text16", "0.360823254337096"}, {"Text17", "8"},
    {"Text10", "5486.34262399999"},  {"Text12", "79.5020080321285"},  {"Text13", "5.78313253012048"},
    {"Text11", "29.0303999999999"},  {"Text14", "0.12009944540065"},  {"Text19", "164.966666666667"},
    {"Text18", "684.566666666667"},  {"Text23", "4.96031746031747"},  {"Text24", "0.164560722959781"},
    {"Text25", "2.77068254836686"},  {"Text26", "2.21334678847371"},  {"Text28", "496.031746031747"},
    {"Text31", "0.106157112526539"}, {"Text32", "52.6572978802278"},
};
