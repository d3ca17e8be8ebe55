/*
 * Answers a failure thrown by a command, with a recovery screen or by ending the program.
 * answerFailure chooses the way; either way the file channel is abandoned, the failure is shown
 * and a key is awaited. Ending also sets the exit status, which stops the main menu loop.
 */
#include "app/error_recovery.h"

#include "app/screen_colours.h"
#include "numbers/rounding.h"

#include <stdexcept>
#include <string>

namespace {

constexpr KeyLine ErrorScreenKeys[] = {{"Any key", "Returns to the main menu"}};
constexpr ScreenPlace ErrorScreen{"An error", ErrorScreenKeys};

} // namespace

void answerFailure(AppState& state, const MenuCommand& command, const Failure& failure)
{
    // A recovery selected by an earlier command comes first, so the command's own fallback serves
    // only until one has been selected.
    if (state.recovery())
        recoverFromFailure(state, *state.recovery(), failure);
    else if (command.recoveryWhenNoneInForce)
        recoverFromFailure(state, *command.recoveryWhenNoneInForce, failure);
    else
        endOnFailure(state, failure);
}

void endOnFailure(AppState& state, const Failure& failure)
{
    Console& console = state.console();
    state.channel().abandon();
    console.endLine();
    console.writeLine(failure.what());
    console.writeLine("Hit any key to return to system");
    console.waitKey(ErrorScreen);
    state.endWith(1);
}

void recoverFromFailure(AppState& state, const Failure& failure)
{
    // Calling this form with none selected is a mistake in the program, so it is not reported as a
    // Failure.
    if (state.recovery() == nullptr)
        throw std::logic_error("no recovery in force");
    recoverFromFailure(state, *state.recovery(), failure);
}

void recoverFromFailure(AppState& state, const Recovery& recovery, const Failure& failure)
{
    Console& console = state.console();
    startScreen(console, state.figures().colours);
    state.channel().abandon();
    for (const RecoveryText& placed : recovery.texts(failure.kind())) {
        console.writeLineAt(placed.row, placed.column, placed.text);
    }
    // The reason is cut to the line's width before it is centred, because the column is worked out
    // from the length actually written.
    const std::string reason = failure.reason(LineColumns);
    if (!reason.empty())
        console.writeLineAt(ReasonRow, centredColumn(reason.size()), reason);
    console.waitKey(ErrorScreen);
}
