/*
 * Writes the reconciliation as a printed page, top to bottom: heading, bank side, checkbook side,
 * then the verdict and hints if there are any. Small helpers place text at a column and end the
 * line, and the larger ones call them in page order, so the order of calls is the layout. The
 * totals are worked out once at the start and handed down, which keeps the printed figures, the
 * verdict and the hints in agreement.
 */
#include "formats/report_writer.h"

#include "formats/reconciliation_texts.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "workspace/reconciliation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int TotalColumn = 68;
constexpr int UnderlineColumn = 70;
constexpr std::string_view Underline = "=========";

// Where the parts of one outstanding item stand in a row. The three groups are the same layout
// moved 26 columns each time: labels at 1, 27 and 53.
struct OutstandingItemColumns {
    int label;
    int number;
    int amount;
};

// Three outstanding items to a row.
constexpr OutstandingItemColumns OutstandingColumns[] = {{1, 5, 15}, {27, 31, 41}, {53, 57, 67}};

std::string amountText(double amount)
{
    return pictureText(Picture::Amount, amount);
}

std::string dollarText(double amount)
{
    return pictureText(Picture::DollarAmount, amount);
}

void writeAt(FileChannel& channel, int column, std::string_view text)
{
    channel.moveToColumn(column);
    channel.write(text);
}

void writeLine(FileChannel& channel, std::string_view text)
{
    channel.write(text);
    channel.endLine();
}

void writeBlankLine(FileChannel& channel)
{
    // The line holds one blank and is not empty.
    writeLine(channel, " ");
}

void writeCentredLine(FileChannel& channel, std::string_view text)
{
    writeAt(channel, centredColumn(text.size()), text);
    channel.endLine();
}

// The label column is 1 for balances and 10 for the totals within a section; the amount goes to
// the same column either way, so the figures line up.
void writeTotalLine(FileChannel& channel, int labelColumn, std::string_view label, double amount)
{
    writeAt(channel, labelColumn, label);
    writeAt(channel, TotalColumn, dollarText(amount));
    channel.endLine();
}

void writeUnderline(FileChannel& channel)
{
    writeAt(channel, UnderlineColumn, Underline);
    channel.endLine();
}

void writeHeading(FileChannel& channel, const Workspace& workspace)
{
    writeCentredLine(channel, workspace.accountName);
    writeAt(channel, 31, "Bank Reconciliation");
    channel.endLine();
    writeCentredLine(channel, workspace.statementDate);
    writeBlankLine(channel);
    writeBlankLine(channel);
}

void writeDeposits(FileChannel& channel, const ItemTable& items)
{
    writeLine(channel, "Add deposits not credited:");
    // Every slot gets its row, also one without text or amount, so the length of the page does not
    // depend on how many items are filled in.
    for (int slot = Slot::UncreditedDeposits.first; slot <= Slot::UncreditedDeposits.last; ++slot) {
        writeAt(channel, 5, "Date " + items[slot].text);
        writeAt(channel, 35, amountText(items[slot].amount));
        channel.endLine();
    }
}

void writeOutstandingRows(FileChannel& channel, const ItemTable& items)
{
    int slot = Slot::OutstandingItems.first;
    // The end of the range is tested only between rows, while each row takes three slots. The
    // number of outstanding slots must therefore stay a multiple of three, or the last row would
    // run into the slots after them.
    while (slot <= Slot::OutstandingItems.last) {
        for (const OutstandingItemColumns& columns : OutstandingColumns) {
            writeAt(channel, columns.label, "No.");
            writeAt(channel, columns.number, items[slot].text);
            writeAt(channel, columns.amount, amountText(items[slot].amount));
            ++slot;
        }
        channel.endLine();
    }
}

// The statement balance and the two totals come from shown, the adjusted balance from figures,
// which reconcile made from those same totals.
void writeBankSide(FileChannel& channel, const ItemTable& items, const ReconciliationTotals& shown,
                   const Reconciliation& figures)
{
    writeTotalLine(channel, 1, "Balance shown on bank statement:", shown.statementBalance);
    writeBlankLine(channel);
    writeDeposits(channel, items);
    writeBlankLine(channel);
    writeTotalLine(channel, 10, "Total deposits:", shown.totalDeposits);
    writeBlankLine(channel);
    writeLine(channel, "Less outstanding checks/withdrawals:");
    writeOutstandingRows(channel, items);
    writeBlankLine(channel);
    writeTotalLine(channel, 10, "Total outstanding checks/withdrawals:", shown.totalOutstanding);
    writeBlankLine(channel);
    writeTotalLine(channel, 1, "Adjusted balance per bank statement:", figures.adjustedBankBalance);
    writeUnderline(channel);
}

// Serves additions and deductions alike: amounts are printed as stored, and only the heading above
// them tells which are taken off.
void writeCheckbookItems(FileChannel& channel, const ItemTable& items, SlotRange range)
{
    for (int slot = range.first; slot <= range.last; ++slot) {
        writeAt(channel, 5, items[slot].text);
        writeAt(channel, 50, dollarText(items[slot].amount));
        channel.endLine();
    }
}

void writeCheckbookSide(FileChannel& channel, const ItemTable& items, const Reconciliation& figures)
{
    writeBlankLine(channel);
    writeBlankLine(channel);
    // Unlike the statement balance, which comes through the totals, this one is read straight from
    // its item.
    writeTotalLine(channel, 1, "Balance shown in checkbook:", items[Slot::CheckbookBalance].amount);
    writeBlankLine(channel);
    writeLine(channel, "Add to checkbook:");
    writeCheckbookItems(channel, items, Slot::CheckbookAdditions);
    writeBlankLine(channel);
    writeLine(channel, "Less:");
    writeCheckbookItems(channel, items, Slot::CheckbookDeductions);
    channel.write("Adjusted checkbook balance:");
    writeAt(channel, TotalColumn, dollarText(figures.adjustedCheckbookBalance));
    channel.endLine();
    writeUnderline(channel);
}

} // namespace

// Starts from the stored totals and replaces two of them, so whatever is not replaced, such as the
// total deposits, stays as stored.
ReconciliationTotals reportTotals(const ItemTable& items)
{
    ReconciliationTotals shown = storedTotals(items);
    shown.totalOutstanding = totalOutstanding(items);
    shown.adjustedCheckbookBalance = adjustedCheckbookBalance(items);
    return shown;
}

void writeReport(FileChannel& channel, const Workspace& workspace)
{
    const ItemTable& items = workspace.items;
    const ReconciliationTotals shown = reportTotals(items);
    // Reconciling the shown totals, not the stored ones, makes the adjusted balances and the
    // verdict follow from the figures on the page. The hints below take the same totals for that
    // reason.
    const Reconciliation figures = reconcile(shown);
    writeHeading(channel, workspace);
    writeBankSide(channel, items, shown, figures);
    writeCheckbookSide(channel, items, figures);
    const std::optional<std::string> verdict = verdictSentence(figures);
    const std::vector<std::string> hints = balanceHintLines(items, shown);
    // The separating line is written only if something follows it, so a report with neither
    // verdict nor hints ends at the checkbook underline.
    if (verdict || !hints.empty())
        writeBlankLine(channel);
    if (verdict)
        writeLine(channel, *verdict);
    for (const std::string& hint : hints)
        writeLine(channel, hint);
}
