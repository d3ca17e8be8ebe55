#include "terminal/fatal_signal_restore.h"

#include "files/crash_copy.h"
#include "terminal/bracketed_paste.h"
#include "terminal/described_keys.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
// After bracketed paste is switched off: attributes off, cursor shown, keypad back to its usual
// mode, alternate screen left: in this order, as the program and curses end their own session.
constexpr const char* LeavingCapabilities[] = {"sgr0", "cnorm", "rmkx", "rmcup"};
constexpr std::size_t HandlerStackBytes = 64 * 1024;

// All a signal handler reaches, filled in before it is installed.
struct PreparedRestore {
    int input = -1;
    int output = -1;
    termios settings{};
    char bytes[512]{};
    std::size_t length = 0;
};
PreparedRestore prepared;
volatile std::sig_atomic_t armed = 0;
std::terminate_handler terminateBefore = nullptr;

std::string leavingBytes()
{
    std::string bytes = bracketedPasteString(false);
    for (const char* name : LeavingCapabilities) {
        if (const std::optional<std::string_view> capability = descriptionString(name))
            bytes += withoutPadding(*capability);
    }
    return bytes;
}

// Async-signal-safe; does its work once.
void giveTerminalBack() noexcept
{
    if (armed == 0)
        return;
    armed = 0;
    const char* next = prepared.bytes;
    std::size_t left = prepared.length;
    while (left > 0) {
        const ssize_t written = ::write(prepared.output, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    ::tcsetattr(prepared.input, TCSANOW, &prepared.settings);
}

// Async-signal-safe: the unsaved work first, while the terminal still holds the program's modes,
// then the terminal, then where the work went, on the restored terminal.
void keepWorkAndGiveTerminalBack() noexcept
{
    writeCrashCopy();
    giveTerminalBack();
    tellOfCrashCopy(STDERR_FILENO);
}

extern "C" void restoreAndDie(int signal)
{
    keepWorkAndGiveTerminalBack();
    // SA_RESETHAND has put back the default action and SA_NODEFER leaves the signal unblocked,
    // so the process ends here, of the same signal.
    ::raise(signal);
}

[[noreturn]] void restoreAndTerminate()
{
    keepWorkAndGiveTerminalBack();
    // The runtime's own handler names the exception on the restored terminal, then aborts.
    if (terminateBefore != nullptr)
        terminateBefore();
    std::abort();
}

} // namespace

FatalSignalRestore::FatalSignalRestore(int inputDescriptor, int outputDescriptor, const termios& settings)
    : stack_(std::make_unique_for_overwrite<char[]>(HandlerStackBytes))
{
    static_assert(std::size(FatalSignals) == FatalCount);
    const std::string bytes = leavingBytes();
    prepared.input = inputDescriptor;
    prepared.output = outputDescriptor;
    prepared.settings = settings;
    prepared.length = std::min(bytes.size(), sizeof prepared.bytes);
    std::memcpy(prepared.bytes, bytes.data(), prepared.length);
    armed = 1;

    stack_t stack{};
    stack.ss_sp = stack_.get();
    stack.ss_size = HandlerStackBytes;
    ::sigaltstack(&stack, &previousStack_);

    struct sigaction action {};
    action.sa_handler = restoreAndDie;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER | SA_ONSTACK);
    sigemptyset(&action.sa_mask);
    int index = 0;
    for (int signal : FatalSignals)
        ::sigaction(signal, &action, &previous_[index++]);
    terminateBefore = std::set_terminate(restoreAndTerminate);
}

FatalSignalRestore::~FatalSignalRestore()
{
    armed = 0;
    std::set_terminate(terminateBefore);
    terminateBefore = nullptr;
    int index = 0;
    for (int signal : FatalSignals)
        ::sigaction(signal, &previous_[index++], nullptr);
    ::sigaltstack(&previousStack_, nullptr);
}
