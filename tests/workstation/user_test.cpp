/*
 * Runs the permission questions of User over a table of level and code pairs and compares six
 * answers for each pair. In these rows onlyReads and administers follow the level alone,
 * seesEveryExecutor and hasExecutorCodeOne the code alone, even when the level is empty. The other
 * two need level 2 and a suitable code.
 */
#include "workstation/user.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(User, LevelAndExecutorCodeDecideByTheirFirstCharacter)
{
    const struct {
        QString lll;
        QString lev;
        // Code 12 tells the last flag from seesEveryExecutor: its first character is enough for
        // the latter, but hasExecutorCodeOne is false.
        bool onlyReads, administers, operates, seesEveryExecutor, keepsToOwnAssignments, hasExecutorCodeOne;
    } cases[] = {
        {"3", "1", false, true, false, true, false, true}, // a run without sign-in
        {"3", "2", false, true, false, false, false, false},  {"1", "1", true, false, false, true, false, true},
        {"1", "5", true, false, false, false, false, false},  {"2", "1", false, false, true, true, false, true},
        {"2", "12", false, false, true, true, false, false},  {"2", "2", false, false, true, false, true, false},
        {"2", "21", false, false, true, false, true, false},  {"2", "9", false, false, true, false, true, false},
        {"2", "0", false, false, false, false, false, false}, {"2", "", false, false, false, false, false, false},
        {"2", "А", false, false, false, false, false, false}, {"", "1", false, false, false, true, false, true},
        {"4", "2", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const User user{.lll = c.lll, .lev = c.lev};
        // EXPECT_EQ goes on after a failure, so the message must name its pair.
        const std::string who = "level " + c.lll.toStdString() + ", code " + c.lev.toStdString();
        EXPECT_EQ(user.onlyReads(), c.onlyReads) << who;
        EXPECT_EQ(user.administers(), c.administers) << who;
        EXPECT_EQ(user.operates(), c.operates) << who;
        EXPECT_EQ(user.seesEveryExecutor(), c.seesEveryExecutor) << who;
        EXPECT_EQ(user.keepsToOwnAssignments(), c.keepsToOwnAssignments) << who;
        EXPECT_EQ(user.hasExecutorCodeOne(), c.hasExecutorCodeOne) << who;
    }
}

} // namespace
} // namespace tarvel
