#include "app/quit.h"

void confirmQuit(AppContext& context)
{
    Console& console = context.console;
    console.clearScreen();
    console.writeLineAt(12, 22, "Are you sure you want to quit? (Y/N)");
    if (!sameFigures(context.workspace, context.lastStored))
        console.writeLineAt(14, 22, UnsavedWorkWarning);
    if (console.waitForAnswer("YyNn") == Key::character('N'))
        return;
    console.clearScreen();
    console.writeLineAt(12, 22, ClosingText);
    context.exitStatus = 0;
}

void endOnFailure(AppContext& context, const Failure& failure)
{
    Console& console = context.console;
    context.channel.abandon();
    console.endLine();
    console.writeLine(failure.what());
    console.writeLine("Hit any key to return to system");
    console.waitKey();
    context.exitStatus = 1;
}
