#pragma once

#include <string>
#include <vector>

namespace kovarel {

// The name of a "计算" button that its window's design leaves unnamed: the lowest
// "CommandN" (N from 1) that no other control of the window uses.
std::string lowestFreeCommandName(const std::vector<std::string>& usedNames);

}  // namespace kovarel
