#pragma once

#include <stdexcept>

// The terminal cannot be used (unknown TERM, no terminal at all): a one-line message for stderr.
class TerminalUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
