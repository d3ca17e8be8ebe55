#include "console/console.h"
#include "console/terminal.h"
#include "program/menu_commands.h"
#include "program/session.h"

#include <clocale>
#include <exception>
#include <iostream>

int main()
{
    std::setlocale(LC_ALL, "");
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard());
        AppContext context(console);
        return runSession(terminal, context, menuCommands());
    } catch (const TerminalUnavailable& error) {
        std::cerr << "tallorandivex: " << error.what() << '\n';
        return 1;
    } catch (...) {
        std::cerr << "tallorandivex: " << describeException(std::current_exception()) << '\n';
        return 1;
    }
}
