#pragma once

// The loop module's design defaults and what its computing pages give for them,
// to the last digit; the forward fp and the flyback gain and fp as mended: uH
// times uF is 1e-12, ohm times uF 1e-6, and the flyback gain is 20 log10 of
// (Vin - Vo)^2 Ns / (Vin Np Vramp).

#include <map>
#include <string>

namespace kovarel::test {

using Fields = std::map<std::string, std::string>;

inline const Fields kForwardDefaults{{"Text1", "10"},  {"Text2", "100"}, {"Text3", "300"}, {"Text10", "1.7"},
                                    {"Text4", "220"}, {"Text5", "860"}, {"Text6", "0.03"}};
inline const Fields kFlybackDefaults{{"Text1", "10"},  {"Text2", "100"}, {"Text3", "300"}, {"Text10", "1.7"},
                                    {"Text11", "3"},  {"Text4", "3"},   {"Text5", "470"}, {"Text6", "0.03"}};
inline const Fields kType1Defaults{{"Text1", "300"}, {"Text2", "1"}, {"Text3", "560"}};
inline const Fields kType2Defaults{{"Text1", "300"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "10"}};
inline const Fields kType3Defaults{{"Text1", "300"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "10"}, {"Text5", "2"}};

// Gain, fp, fesr of the control-to-output pages (their Text7, Text8, Text9).
inline const Fields kForwardExample{{"Text7", "24.9334466668278"}, {"Text8", "366.083192573012"},
                                   {"Text9", "6171.92514689182"}};
inline const Fields kFlybackExample{{"Text7", "24.7588544507298"}, {"Text8", "112.933098432489"},
                                   {"Text9", "11293.3098432489"}};
// Gain, zero, pole of the compensator pages.
inline const Fields kType1Example{{"Text4", "49.5424250943933"}, {"Text5", "0.28434940855323"}, {"Text6", "无极点"}};
inline const Fields kType2Example{{"Text5", "20"}, {"Text6", "79.6178343949044"}, {"Text7", "无极点"}};
inline const Fields kType3Example{{"Text6", "20"}, {"Text7", "79.6178343949044"}, {"Text8", "7.96178343949044"}};

}  // namespace kovarel::test
