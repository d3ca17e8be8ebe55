#pragma once

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

// Lowers a resource limit of the test process (RLIMIT_FSIZE, RLIMIT_NOFILE) for the life of the
// object and restores it afterwards. While it lasts SIGXFSZ is ignored, so a write beyond a
// lowered file-size limit fails with EFBIG, as on a full disk, instead of ending the process.
class LoweredLimit {
public:
    using Resource = decltype(RLIMIT_FSIZE);

    LoweredLimit(Resource resource, rlim_t soft) : resource_(resource)
    {
        if (::getrlimit(resource_, &saved_) != 0)
            throw std::runtime_error("cannot read a resource limit");
        rlimit lowered = saved_;
        lowered.rlim_cur = soft;
        if (::setrlimit(resource_, &lowered) != 0)
            throw std::runtime_error("cannot lower a resource limit");
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LoweredLimit()
    {
        ::setrlimit(resource_, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    Resource resource_;
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
