#include "program/session.h"

#include "app/quit.h"
#include "app/start_up.h"
#include "program/menu_commands.h"
#include "program/starting_file.h"
#include "terminal/session_interruption.h"

#include <iostream>
#include <new>

namespace {

// Print jobs answer the session's signals while this lives.
class WatchedPrintJobs {
public:
    WatchedPrintJobs(FileChannel& channel, SessionSignals& signals) : channel_(channel), interruption_(signals)
    {
        channel_.watchPrintJobs({.interruption = &interruption_});
    }
    ~WatchedPrintJobs() { channel_.watchPrintJobs({}); }
    WatchedPrintJobs(const WatchedPrintJobs&) = delete;
    WatchedPrintJobs& operator=(const WatchedPrintJobs&) = delete;

private:
    FileChannel& channel_;
    SessionInterruption interruption_;
};

std::string keepWorkWhateverHappens(const AppContext& context)
{
    try {
        return keepUnsavedWork(context);
    } catch (...) {
        return "tallorandivex: unsaved work could not be saved: " + describeException(std::current_exception());
    }
}

} // namespace

int runSession(Terminal& terminal, AppContext& context, const DispatchTable& commands,
               const std::optional<Workspace>& startingFile)
{
    const WatchedPrintJobs watched(context.channel, terminal.signals());
    std::string whatEnded;
    try {
        startUp(context);
        if (startingFile)
            takeStartingFile(context, *startingFile);
        runMainMenu(context, commands, answerFailure);
        terminal.restore();
        if (context.exitStatus == 0)
            std::cout << ClosingText << '\n';
        return context.exitStatus.value_or(1);
    } catch (const SessionEnded&) {
    } catch (...) {
        whatEnded = "tallorandivex: " + describeException(std::current_exception());
    }
    const std::string outcome = keepWorkWhateverHappens(context);
    terminal.restore();
    if (!whatEnded.empty())
        std::cerr << whatEnded << '\n';
    if (!outcome.empty())
        std::cerr << outcome << '\n';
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
