#include "app/error_recovery.h"

#include "app/screen_colours.h"
#include "numbers/rounding.h"

#include <stdexcept>
#include <string>

namespace {

constexpr KeyLine ErrorScreenKeys[] = {{"Any key", "Returns to the main menu"}};
constexpr ScreenPlace ErrorScreen{PlaceKind::ErrorScreen, "An error", ErrorScreenKeys};

} // namespace

void selectRecovery(AppContext& context, const Recovery& recovery)
{
    context.recovery = &recovery;
}

void answerFailure(AppContext& context, const MenuCommand& command, const Failure& failure)
{
    if (context.recovery)
        recoverFromFailure(context, *context.recovery, failure);
    else if (command.recoveryWhenNoneInForce)
        recoverFromFailure(context, *command.recoveryWhenNoneInForce, failure);
    else
        endOnFailure(context, failure);
}

void endOnFailure(AppContext& context, const Failure& failure)
{
    Console& console = context.console;
    context.channel.abandon();
    console.endLine();
    console.writeLine(failure.what());
    console.writeLine("Hit any key to return to system");
    console.waitKey(ErrorScreen);
    context.exitStatus = 1;
}

void recoverFromFailure(AppContext& context, const Failure& failure)
{
    if (context.recovery == nullptr)
        throw std::logic_error("no recovery in force");
    recoverFromFailure(context, *context.recovery, failure);
}

void recoverFromFailure(AppContext& context, const Recovery& recovery, const Failure& failure)
{
    Console& console = context.console;
    startScreen(console, context.workspace.colours);
    context.channel.abandon();
    for (const RecoveryText& placed : recovery.texts(failure.kind())) {
        console.writeLineAt(placed.row, placed.column, placed.text);
    }
    const std::string reason = failure.reason(LineColumns);
    if (!reason.empty())
        console.writeLineAt(ReasonRow, centredColumn(reason.size()), reason);
    console.waitKey(ErrorScreen);
}
