#pragma once

#include "support/lowered_limit.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

// Leaves the test process only a few descriptors free for the life of the object, as under
// `ulimit -n`: every other one below a lowered limit is taken up by /dev/null.
class FewFreeDescriptors {
public:
    explicit FewFreeDescriptors(int free) : limit_(RLIMIT_NOFILE, Ceiling)
    {
        for (int taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC); taken >= 0;
             taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            taken_.push_back(taken);
        for (; free > 0 && !taken_.empty(); --free) {
            ::close(taken_.back());
            taken_.pop_back();
        }
    }
    ~FewFreeDescriptors()
    {
        for (int taken : taken_)
            ::close(taken);
    }
    FewFreeDescriptors(const FewFreeDescriptors&) = delete;
    FewFreeDescriptors& operator=(const FewFreeDescriptors&) = delete;

private:
    static constexpr rlim_t Ceiling = 256;

    LoweredLimit limit_;
    std::vector<int> taken_;
};
