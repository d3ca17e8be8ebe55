#include "codepage/file_name_spelling.h"
#include "program/command_line.h"
#include "program/menu_commands.h"
#include "program/session.h"
#include "program/standalone_actions.h"
#include "program/starting_file.h"
#include "screen/console.h"
#include "terminal/terminal.h"

#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

namespace {

// The no-color.org convention: NO_COLOR set to any text but the empty one.
bool noColourAsked()
{
    const char* noColour = std::getenv("NO_COLOR");
    return noColour != nullptr && *noColour != '\0';
}

} // namespace

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    const CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.action != CommandLine::Action::Session)
        return runStandaloneAction(commandLine);
    std::optional<StartingFile> startingFile;
    if (commandLine.file && !(startingFile = readStartingFile(*commandLine.file)))
        return 1;
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard(), localeNameSpelling());
        AppContext context(console);
        context.menu = menuCommands();
        context.noColourAsked = noColourAsked();
        return runSession(terminal, context, startingFile);
    } catch (const TerminalUnavailable& error) {
        std::cerr << "tallorandivex: " << error.what() << '\n';
        return 1;
    } catch (...) {
        std::cerr << "tallorandivex: " << describeException(std::current_exception()) << '\n';
        return 1;
    }
}
