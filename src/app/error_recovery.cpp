#include "app/error_recovery.h"

#include "app/screen_colours.h"
#include "numbers/rounding.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void selectRecovery(AppContext& context, const Recovery& recovery)
{
    context.recovery = &recovery;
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
    console.clearScreen();
    context.channel.abandon();
    for (const RecoveryText& placed : recovery.texts(failure.kind())) {
        console.writeLineAt(placed.row, placed.column, placed.text);
    }
    const std::string reason = failure.reason();
    if (!reason.empty()) {
        useNormalColour(console, context.workspace.colours);
        console.writeLineAt(ReasonRow, centredColumn(std::min<std::size_t>(reason.size(), LineColumns)), reason);
    }
    console.waitKey();
}
