/*
 * Shows the error texts that fit a failed command and leads the user back to the main screen.
 * Selecting a recovery stores its kind in the context, where the shorter form of the answer finds
 * it; the longer form is given a kind and leaves the stored one alone.
 */
#include "datafile/error_recovery.h"

#include "shell/main_screen.h"

#include <string_view>
#include <vector>

namespace {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

constexpr PlacedText KeyPrompt{14, 22, "PRESS ANY KEY TO RETURN TO MAIN MENU"};

std::vector<PlacedText> recoveryTexts(RecoveryKind kind, FailureKind failure)
{
    switch (kind) {
    case RecoveryKind::Save:
        return {{12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR"}, KeyPrompt};
    case RecoveryKind::Load:
        if (failure == FailureKind::FileNotFound)
            return {{12, 27, "ERROR! FILE DOES NOT EXIST"}, KeyPrompt};
        return {{12, 20, "ERROR! BAD FILE NAME OR OTHER LOAD ERROR"}, KeyPrompt};
    case RecoveryKind::Print:
        return {{12, 34, "PRINT ERROR!"},
                {14, 17, "ENSURE PRINTER IS ONLINE OR FILENAME IS VALID"},
                {16, 22, "PRESS ANY KEY TO RETURN TO MAIN MENU"}};
    }
    // Reached only by a kind without a case above; the screen then stays blank but still waits for
    // a key.
    return {};
}

} // namespace

void selectRecovery(AppContext& context, RecoveryKind kind)
{
    context.recovery = kind;
}

void recoverFromFailure(AppContext& context, const Failure& failure)
{
    // Throws std::bad_optional_access when no recovery has been selected.
    recoverFromFailure(context, context.recovery.value(), failure);
}

void recoverFromFailure(AppContext& context, RecoveryKind kind, const Failure& failure)
{
    Console& console = context.console;
    console.clearScreen();
    // Comes before the wait, so the channel is already free while the message stands.
    context.channel.abandon();
    for (const PlacedText& placed : recoveryTexts(kind, failure.kind())) {
        console.writeLineAt(placed.row, placed.column, placed.text);
    }
    console.waitKey();
    drawMainScreen(context);
}
