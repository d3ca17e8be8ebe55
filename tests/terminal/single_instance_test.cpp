#include "terminal/job_control.h"
#include "terminal/session_signals.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Each signal class keeps its handlers' state where the handlers can reach it, which one
// instance alone can own.
template <typename SignalClass>
class SingleInstance : public testing::Test {
};

using SignalClasses = testing::Types<SessionSignals, JobControl>;

struct SignalClassName {
    template <typename SignalClass>
    static std::string GetName(int)
    {
        return std::is_same_v<SignalClass, SessionSignals> ? "SessionSignals" : "JobControl";
    }
};

TYPED_TEST_SUITE(SingleInstance, SignalClasses, SignalClassName);

TYPED_TEST(SingleInstance, ASecondWhileOneLivesIsRefusedAndOneCanBeMadeOnceItIsGone)
{
    std::optional<TypeParam> first(std::in_place);
    EXPECT_THROW(TypeParam{}, std::logic_error);
    first.reset();
    EXPECT_NO_THROW(TypeParam{});
}

} // namespace
