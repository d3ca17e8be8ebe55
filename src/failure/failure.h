#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// What a failed file, printer, listing or console operation reports. Commands never catch it:
// the main menu loop hands it to the recovery in force.
enum class FailureKind {
    FileNotFound,        // opening for reading a name that names no existing file
    IllegalFunctionCall, // a screen position or colour out of range
    InputPastEndOfFile,  // a field read found the end of the stream
    Overflow,            // a number beyond the range of its target
    BadFileName,         // an empty name or one the file system cannot use
    FileAlreadyOpen,     // the file channel already holds a file
    PathNotFound,        // a directory in the name does not exist
    PermissionDenied,
    DiskFull,
    DeviceFault, // the printer is missing, refused the job or failed
    General,
};

// Beside its kind and message, a failure carries the reason the system gave, for the user to
// read: a cause ("No space left on device", "lp: No default destination") and the places it
// arose in, outermost first ("march.kif", then "line 7").
class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string& message, std::string cause = {})
        : std::runtime_error(message), kind_(kind), cause_(std::move(cause))
    {
    }
    FailureKind kind() const { return kind_; }

    // "march.kif, line 7: number too large"; only the cause where no place is known, and
    // nothing where the cause is not known either.
    std::string reason() const
    {
        if (cause_.empty() || places_.empty())
            return cause_;
        return places_ + ": " + cause_;
    }

    // The reason in at most width characters: places too long for it are shortened in their
    // middle ("march...ril.kif, line 7: number too large"), so that the start and the end of a
    // file's name and the whole cause stay in view. Only a cause too long by itself is cut.
    std::string reason(std::size_t width) const
    {
        std::string whole = reason();
        if (whole.size() <= width)
            return whole;
        constexpr std::string_view Gap = "...";
        const std::size_t beside = 2 + Gap.size() + 2; // ": ", the gap and a character each side of it
        if (places_.empty() || cause_.size() + beside > width)
            return whole.substr(0, width);
        const std::size_t kept = width - cause_.size() - 2 - Gap.size();
        const std::size_t head = kept / 2;
        return places_.substr(0, head) + std::string(Gap) + places_.substr(places_.size() - (kept - head)) + ": " +
               cause_;
    }

    // The same failure, arisen within the place: a file's name around a line of it.
    Failure within(std::string_view place) const
    {
        Failure placed = *this;
        if (!place.empty())
            placed.places_ = places_.empty() ? std::string(place) : std::string(place) + ", " + places_;
        return placed;
    }

    // The same failure with another cause, in the same places.
    Failure because(std::string cause) const
    {
        Failure changed = *this;
        changed.cause_ = std::move(cause);
        return changed;
    }

private:
    FailureKind kind_;
    std::string cause_;
    std::string places_;
};
