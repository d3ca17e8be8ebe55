#include "console/console.h"
#include "console/terminal.h"
#include "shell/main_menu.h"
#include "shell/quit.h"
#include "shell/start_up.h"

#include <clocale>
#include <cstdio>
#include <iostream>

namespace {

DispatchTable menuCommands()
{
    return {
        {"7", confirmQuit},
    };
}

void answerFailure(AppContext& context, const Failure& failure)
{
    endOnFailure(context, failure);
}

} // namespace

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
            terminal.restore();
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
