/*
 * Checks how a setting's text becomes the escape delay: plain digits count as milliseconds, while
 * a null pointer and the malformed texts give 25.
 */
#include "terminal/escape_delay.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

TEST(EscapeDelay, AWholeNumberOfMillisecondsIsTaken)
{
    EXPECT_EQ(escapeDelayOf("100"), milliseconds(100));
    EXPECT_EQ(escapeDelayOf("0"), milliseconds(0));
    EXPECT_EQ(escapeDelayOf("1000"), milliseconds(1000));
}

TEST(EscapeDelay, AnythingElseIsTheShortDelay)
{
    // The last text is all digits but exceeds 64 bits.
    for (const char* setting :
         {static_cast<const char*>(nullptr), "", "abc", "25ms", " 40", "-5", "+40", "4.5", "99999999999999999999"})
        EXPECT_EQ(escapeDelayOf(setting), milliseconds(25)) << (setting != nullptr ? setting : "unset");
}

} // namespace
