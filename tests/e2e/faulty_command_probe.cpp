// The program with more menu keys whose commands fail, to see what becomes of the terminal and
// the work when that happens:
//   "8" throws std::runtime_error("probe failure"), "9" throws std::bad_alloc, "0" calls
//   std::terminate(), "s" recurses until the stack runs out (a SIGSEGV from the processor),
//   "f" throws a Failure("probe device fault") and puts no recovery in force.
// Everything else is the program's own: its libraries, its session and its menu.
#include "failure/failure.h"
#include "program/menu_commands.h"
#include "program/session.h"
#include "screen/console.h"
#include "terminal/terminal.h"

#include <clocale>
#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>

namespace {

volatile bool stackLeft = true;

int exhaustStack(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (!stackLeft)
        return 0;
    return exhaustStack(depth + 1) + frame[0];
}

} // namespace

int main()
{
    std::setlocale(LC_ALL, "");
    std::vector<MenuCommand> commands(menuCommands().begin(), menuCommands().end());
    commands.push_back({'8', "", "", [](AppState&) { throw std::runtime_error("probe failure"); }});
    commands.push_back({'9', "", "", [](AppState&) { throw std::bad_alloc(); }});
    commands.push_back({'0', "", "", [](AppState&) { std::terminate(); }});
    commands.push_back({'s', "", "", [](AppState&) { stackLeft = exhaustStack(1) != 0; }});
    commands.push_back({'f', "", "", [](AppState&) { throw Failure(FailureKind::DeviceFault, "probe device fault"); }});
    try {
        Terminal terminal;
        Console console(terminal.display(), terminal.keyboard());
        AppState state(console, commands);
        return runSession(terminal, state);
    } catch (const TerminalUnavailable& error) {
        std::cerr << "faulty_command_probe: " << error.what() << '\n';
        return 1;
    }
}
