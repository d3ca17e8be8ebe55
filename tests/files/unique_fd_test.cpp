/*
 * Checks who closes a descriptor that a UniqueFd holds. Each test keeps the plain number and asks
 * the system about it after the object has closed it or passed it on. No test opens another file
 * between a close and that question, since a freed number is handed out again.
 */
#include "files/unique_fd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <utility>

namespace {

bool isOpen(int descriptor)
{
    // Reading the descriptor flags changes nothing and fails for a number that isn't open.
    return ::fcntl(descriptor, F_GETFD) != -1;
}

int openNullDevice()
{
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(descriptor, 0);
    return descriptor;
}

TEST(UniqueFd, ClosesItsDescriptorWhenItGoes)
{
    int descriptor = -1;
    {
        const UniqueFd file(openNullDevice());
        descriptor = file.get();
        EXPECT_TRUE(isOpen(descriptor));
    }
    EXPECT_FALSE(isOpen(descriptor));
}

TEST(UniqueFd, ReleaseGivesTheDescriptorUpOpen)
{
    UniqueFd file(openNullDevice());
    const int descriptor = file.release();
    EXPECT_FALSE(file);
    EXPECT_EQ(file.get(), -1);
    // After release the object holds -1, so this reset must not close the number given up.
    file.reset();
    EXPECT_TRUE(isOpen(descriptor));
    ::close(descriptor);
}

TEST(UniqueFd, ResetClosesTheOldDescriptorAndHoldsTheNewOne)
{
    UniqueFd file(openNullDevice());
    const int first = file.get();
    // Opened while the first is still held, so the numbers differ.
    const int second = openNullDevice();
    file.reset(second);
    EXPECT_FALSE(isOpen(first));
    EXPECT_EQ(file.get(), second);
    EXPECT_TRUE(isOpen(second));
}

TEST(UniqueFd, AMoveHandsTheDescriptorOnAndClosesWhatTheTargetHeld)
{
    UniqueFd source(openNullDevice());
    UniqueFd target(openNullDevice());
    const int moved = source.get();
    const int replaced = target.get();
    target = std::move(source);
    EXPECT_FALSE(isOpen(replaced));
    EXPECT_EQ(target.get(), moved);
    EXPECT_TRUE(isOpen(moved));
    const UniqueFd constructed(std::move(target));
    EXPECT_EQ(constructed.get(), moved);
    EXPECT_FALSE(target); // NOLINT(bugprone-use-after-move): a moved-from UniqueFd holds none
}

} // namespace
