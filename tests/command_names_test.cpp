/*
 * Checks that lowestFreeCommandName returns the first `Command` number, counting from 1, that no
 * used name equals.
 */
#include <gtest/gtest.h>

#include "common/command_names.h"

namespace kovarel {
namespace {

TEST(UnnamedCalculateButton, TakesTheLowestCommandNumberNotInUse) {
    struct Case {
        std::vector<std::string> used;
        std::string expected;
    };
    // Order and gaps matter by number, not by text: Command10 in use still leaves Command3 as the
    // answer.
    const Case cases[] = {
        {{}, "Command1"},
        {{"Command2", "Command4", "Text1", "Label1"}, "Command1"},  // the flyback window
        {{"Command1", "Command2", "Command4"}, "Command3"},
        {{"Command1", "Command10", "Command2"}, "Command3"},
        {{"Command1", "command2", "Command"}, "Command2"},  // names are matched exactly
    };
    for (const Case& c : cases) EXPECT_EQ(lowestFreeCommandName(c.used), c.expected);
}

}  // namespace
}  // namespace kovarel
