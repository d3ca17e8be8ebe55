#pragma once

#include <unistd.h>
#include <utility>

// Owns one open file descriptor and closes it when it goes, without looking at what close()
// reports: an owner to whom that matters closes it itself, with ::close(release()). Every
// operation is async-signal-safe.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int descriptor) noexcept : descriptor_(descriptor) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : descriptor_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    // The descriptor, or -1 when none is held.
    int get() const noexcept { return descriptor_; }
    explicit operator bool() const noexcept { return descriptor_ >= 0; }

    // Gives the descriptor up unclosed; -1 when none was held.
    int release() noexcept { return std::exchange(descriptor_, -1); }
    // Closes the descriptor held, if any, and holds the one given instead.
    void reset(int descriptor = -1) noexcept
    {
        const int previous = std::exchange(descriptor_, descriptor);
        if (previous >= 0)
            ::close(previous);
    }

private:
    int descriptor_ = -1;
};
