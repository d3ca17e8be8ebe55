/*
 * Builds the terminal, console and context in that order, runs start-up and the menu, and turns
 * the outcome into an exit status. A lost session first gets its unsaved work handled, while a
 * missing terminal is reported on standard error.
 */
#include "console/console.h"
#include "console/terminal.h"
#include "program/menu_commands.h"
#include "shell/quit.h"
#include "shell/start_up.h"

#include <clocale>
#include <iostream>
#include <string>

int main()
{
    std::setlocale(LC_ALL, "");
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard());
        AppContext context(console);
        try {
            startUp(context);
            runMainMenu(context, menuCommands(), answerFailure);
        } catch (const SessionEnded&) {
            const std::string outcome = keepUnsavedWork(context);
            // The terminal is restored before printing, so the message lands on the ordinary
            // screen.
            terminal.restore();
            if (!outcome.empty())
                std::cerr << outcome << '\n';
            return 1;
        }
        terminal.restore();
        if (context.exitStatus == 0)
            std::cout << ClosingText << '\n';
        // The menu loop returns with a status set; 1 is merely the fallback.
        return context.exitStatus.value_or(1);
    } catch (const TerminalUnavailable& error) {
        std::cerr << "tallorandivex: " << error.what() << '\n';
        return 1;
    }
}
