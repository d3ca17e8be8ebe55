#include "codepage/file_name_spelling.h"
#include "console/console.h"
#include "console/terminal.h"
#include "program/command_line.h"
#include "program/menu_commands.h"
#include "program/standalone_actions.h"
#include "program/starting_file.h"
#include "shell/quit.h"
#include "shell/start_up.h"

#include <clocale>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    const CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.action != CommandLine::Action::Session)
        return runStandaloneAction(commandLine);
    std::optional<Workspace> startingFile;
    if (commandLine.file && !(startingFile = readStartingFile(*commandLine.file)))
        return 1;
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard(), localeNameSpelling());
        AppContext context(console);
        try {
            startUp(context);
            if (startingFile)
                takeStartingFile(context, *startingFile);
            runMainMenu(context, menuCommands(), answerFailure);
        } catch (const SessionEnded&) {
            const std::string outcome = keepUnsavedWork(context);
            terminal.restore();
            if (!outcome.empty())
                std::cerr << outcome << '\n';
            return 1;
        }
        terminal.restore();
        if (context.exitStatus == 0)
            std::cout << ClosingText << '\n';
        return context.exitStatus.value_or(1);
    } catch (const TerminalUnavailable& error) {
        std::cerr << "tallorandivex: " << error.what() << '\n';
        return 1;
    }
}
