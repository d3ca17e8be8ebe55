/*
 * Builds the one workspace that the file and report benchmarks share.
 */
#include "filled_workspace.h"

namespace {

constexpr int TextWidth = 21;

std::string slotText(int slot)
{
    std::string text = "Check no. " + std::to_string(1000 + slot) + " - rent \"May\"";
    // Cuts as well as pads: slot 1 gives 27 characters, shortened to "Check no. 1001 - rent",
    // which is 21.
    text.resize(TextWidth, '.');
    return text;
}

} // namespace

Workspace filledWorkspace()
{
    Workspace workspace;
    workspace.statementDate = "12/31/1999";
    workspace.accountName = "Alexandra Q. Montgomery-Wells";
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        workspace.items[slot].text = slotText(slot);
        workspace.items[slot].amount = 123456.78 - 1234.01 * slot;
    }
    return workspace;
}
