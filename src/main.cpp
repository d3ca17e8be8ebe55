#include "codepage/file_name_spelling.h"
#include "program/command_line.h"
#include "program/menu_commands.h"
#include "program/session.h"
#include "program/standalone_actions.h"
#include "program/starting_file.h"
#include "screen/console.h"
#include "terminal/terminal.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

// The no-color.org convention: NO_COLOR set to any text but the empty one.
bool noColourAsked()
{
    const char* noColour = std::getenv("NO_COLOR");
    return noColour != nullptr && *noColour != '\0';
}

// Under a very small address-space limit the runtime may have started without the reserve it
// throws exceptions from, and a failed allocation would then end the program with the runtime's
// own words: the program starts only with room for what it needs first.
bool roomToStart()
{
    constexpr std::size_t StartingRoom = 256 * 1024;
    void* volatile room = std::malloc(StartingRoom);
    const bool had = room != nullptr;
    std::free(room);
    return had;
}

// Said without taking memory.
int outOfMemory()
{
    constexpr std::string_view Said = "tallorandivex: out of memory\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, Said.data(), Said.size());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!roomToStart())
        return outOfMemory();
    try {
        // The user's locale gives the terminal's character set and nothing else: the program's
        // numbers, dates and words are its own, and each further category is another file read
        // at every start.
        std::setlocale(LC_CTYPE, "");
        const CommandLine commandLine = parseCommandLine(argc, argv);
        if (commandLine.action != CommandLine::Action::Session)
            return runStandaloneAction(commandLine);
        std::optional<StartingFile> startingFile;
        if (commandLine.file && !(startingFile = readStartingFile(*commandLine.file)))
            return 1;
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard(), localeNameSpelling());
        AppState state(console, menuCommands(), noColourAsked());
        return runSession(terminal, state, startingFile);
    } catch (const TerminalUnavailable& error) {
        std::fputs(("tallorandivex: " + std::string(error.what()) + "\n").c_str(), stderr);
        return 1;
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    } catch (...) {
        std::fputs(("tallorandivex: " + describeException(std::current_exception()) + "\n").c_str(), stderr);
        return 1;
    }
}
