#include "program/session.h"

#include "app/quit.h"
#include "app/start_up.h"
#include "commands/emergency_save.h"
#include "commands/kept_work.h"
#include "files/wait_interruption.h"
#include "program/menu_commands.h"
#include "program/starting_file.h"
#include "screen/console.h"
#include "terminal/session_signals.h"
#include "terminal/terminal_output.h"

#include <chrono>
#include <cstdio>
#include <new>

namespace {

// What the terminal is sent last (the terminal given back, then the closing text or what
// happened) gets this long, however the session ends: a terminal that takes nothing does not
// keep the program from ending.
constexpr std::chrono::milliseconds LastOutputTime{500};

// While this lives, a wait on a print job answers the session's signals as a wait for a key
// does: an ending signal ends it with SessionEnded. A resize is left for the keyboard.
class WatchedPrintJobs : public WaitInterruption {
public:
    WatchedPrintJobs(FileChannel& channel, SessionSignals& signals) : channel_(channel), signals_(signals)
    {
        channel_.watchPrintJobs({.interruption = this});
    }
    ~WatchedPrintJobs() override { channel_.watchPrintJobs({}); }
    WatchedPrintJobs(const WatchedPrintJobs&) = delete;
    WatchedPrintJobs& operator=(const WatchedPrintJobs&) = delete;

    int descriptor() const override { return signals_.wakeDescriptor(); }

    void check() override
    {
        signals_.clearWakeups();
        if (const auto signal = signals_.endingSignal())
            throw SessionEnded{*signal};
    }

private:
    FileChannel& channel_;
    SessionSignals& signals_;
};

// While this lives, a crash keeps the work as it stood when the program last waited for a key.
class KeptForACrash {
public:
    explicit KeptForACrash(const AppState& state) : console_(state.console())
    {
        console_.beforeWaiting([this, &state] { keeper_.keepInStep(state); });
    }
    ~KeptForACrash() { console_.beforeWaiting({}); }
    KeptForACrash(const KeptForACrash&) = delete;
    KeptForACrash& operator=(const KeptForACrash&) = delete;

private:
    Console& console_;
    CrashCopyKeeper keeper_;
};

std::string keepWorkWhateverHappens(const AppState& state)
{
    try {
        return keepUnsavedWork(state);
    } catch (...) {
        return "tallorandivex: unsaved work could not be saved: " + describeException(std::current_exception());
    }
}

} // namespace

int runSession(Terminal& terminal, AppState& state, const std::optional<StartingFile>& startingFile)
{
    WatchedPrintJobs watched(state.channel(), terminal.signals());
    const KeptForACrash keptForACrash(state);
    std::string whatEnded;
    try {
        startUp(state);
        if (startingFile)
            takeStartingFile(state, *startingFile);
        tellOfKeptWork(state);
        runMainMenu(state);
        if (state.exitStatus() == 0) {
            const TerminalOutputDeadline deadline(LastOutputTime);
            terminal.restore();
            std::fputs((std::string(ClosingText) + "\n").c_str(), stdout);
            std::fflush(stdout);
            return 0;
        }
    } catch (const SessionEnded&) {
    } catch (...) {
        whatEnded = "tallorandivex: " + describeException(std::current_exception());
    }
    const std::string outcome = keepWorkWhateverHappens(state);
    const TerminalOutputDeadline deadline(LastOutputTime);
    terminal.restore();
    if (!whatEnded.empty())
        std::fputs((whatEnded + "\n").c_str(), stderr);
    if (!outcome.empty())
        std::fputs((outcome + "\n").c_str(), stderr);
    return 1;
}

std::string describeException(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return std::string("internal error: ") + error.what();
    } catch (...) {
        return "internal error";
    }
}
