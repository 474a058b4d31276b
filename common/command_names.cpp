/*
 * Tries Command1, Command2 and so on until one is unused: with Command1 and Command3 taken, it
 * gives Command2.
 */
#include "common/command_names.h"

#include <algorithm>

namespace kovarel {

std::string lowestFreeCommandName(const std::vector<std::string>& usedNames) {
    for (int n = 1;; ++n) {
        std::string candidate = "Command" + std::to_string(n);
        if (std::find(usedNames.begin(), usedNames.end(), candidate) == usedNames.end()) return candidate;
    }
}

}  // namespace kovarel
