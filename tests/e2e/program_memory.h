#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace e2e {

// The program under test is built with AddressSanitizer, which reserves more address space than
// any small limit allows and holds more memory resident.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool InstrumentedProgram = true;
#elif defined(__has_feature)
inline constexpr bool InstrumentedProgram = __has_feature(address_sanitizer);
#else
inline constexpr bool InstrumentedProgram = false;
#endif

// The most a running program has held in memory so far, in kilobytes.
inline long peakResidentKilobytes(pid_t program)
{
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    throw std::runtime_error("no VmHWM");
}

} // namespace e2e
