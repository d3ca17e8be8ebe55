/*
 * Types a fixed script into the program one key at a time and adds up the work it gives the
 * terminal. The screen is copied before and after each key and the two copies compared, while the
 * bytes are the difference between the session's counter at the start and at the end. The screen
 * must have settled before each copy, or a late redraw would be charged to the next key.
 */
#include "whole_reconciliation.h"

#include "terminal_measures.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

struct ShownCell {
    char32_t character;
    e2e::CellColours colours;
    bool operator==(const ShownCell&) const = default;
};

std::vector<ShownCell> cellsOf(const e2e::TerminalSession& session)
{
    std::vector<ShownCell> cells;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column)
            cells.push_back({session.character(row, column), session.colours(row, column)});
    }
    return cells;
}

int changedCells(const std::vector<ShownCell>& before, const std::vector<ShownCell>& after)
{
    int changed = 0;
    // Both copies hold 25 x 80 = 2000 cells in row order, so the same index is the same place on
    // the screen.
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += before[i] == after[i] ? 0 : 1;
    return changed;
}

// Each item typed through "E" and its item number; Esc at a worksheet prompt goes back to the menu.
constexpr std::string_view Script[] = {
    "1",
    "03/31/2024\r",
    "Pat Example\r",
    "y",
    "e1\r",
    "1520.40\r",
    "e2\r",
    "Payroll\r",
    "250.00\r",
    "e3\r",
    "Refund\r",
    "40.00\r",
    "e6\r",
    "1041\r",
    "86.15\r",
    "e7\r",
    "1042\r",
    "412.00\r",
    "e8\r",
    "1043\r",
    "19.99\r",
    "e9\r",
    "1044\r",
    "7.50\r",
    "e10\r",
    "1045\r",
    "120.00\r",
    "\x1b",
    "2",
    "e1\r",
    "1209.26\r",
    "e2\r",
    "Interest\r",
    "1.25\r",
    "e8\r",
    "Service fee\r",
    "6.00\r",
    "\x1b",
    "4",
    "march.dat\r",
};

} // namespace

ReconciliationCost typeWholeReconciliation(e2e::TerminalSession& session)
{
    ReconciliationCost cost{0, 0};
    // Keeps output still arriving from before the first key out of the byte count.
    awaitQuiet(session);
    const std::uint64_t start = session.bytesReceived();
    for (std::string_view keys : Script) {
        for (char key : keys) {
            const std::vector<ShownCell> before = cellsOf(session);
            session.type(std::string(1, key));
            require(
                session, [&] { return session.waitForIdle(); }, "the answer to a key of the reconciliation");
            awaitQuiet(session);
            // A cell drawn over and restored within one answer adds nothing here, though its bytes
            // count; one changed by two keys adds 2.
            cost.changedCells += changedCells(before, cellsOf(session));
        }
    }
    require(
        session, [&] { return session.text(1, 34, 13) == "TALLORANDIVEX"; }, "the main screen after the save");
    cost.bytes = static_cast<double>(session.bytesReceived() - start);
    return cost;
}
