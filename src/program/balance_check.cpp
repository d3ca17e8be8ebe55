#include "program/balance_check.h"

#include "codepage/readable_text.h"
#include "formats/reconciliation_texts.h"
#include "formats/report_writer.h"
#include "workspace/reconciliation.h"
#include "workspace/ways_to_balance.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int NotInBalance = 3;

struct BalanceCheck {
    ReconciliationTotals totals;
    Reconciliation figures;
    std::vector<WayToBalance> ways;
};

BalanceCheck balanceCheckOf(const ItemTable& items)
{
    const ReconciliationTotals totals = reportTotals(items);
    return {totals, reconcile(totals), waysToBalance(items, totals)};
}

// A text of the program (code page 437) as a JSON string: UTF-8, quotes and backslashes escaped.
std::string jsonString(std::string_view codes)
{
    std::string json = "\"";
    for (const char c : readableText(codes, NameSpelling::Utf8)) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < ' ') {
            // A text made readable holds no control character; this only keeps the JSON sound.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// The amount as the report's picture gives its digits; one too large for the picture in its
// exponent form ("12345.67D+05" as 12345.67E+05).
std::string jsonAmount(double amount)
{
    std::string number;
    for (const char c : amountDigits(amount)) {
        if (c == 'D')
            number += 'E';
        else if (c != '%' && c != ' ')
            number += c;
    }
    return number;
}

std::string jsonField(std::string_view name, const std::string& value)
{
    return "\"" + std::string(name) + "\":" + value;
}

// The typed items of a section: those with a text or an amount.
std::string jsonItems(const ItemTable& items, SlotRange section)
{
    std::string json = "[";
    for (int slot = section.first; slot <= section.last; ++slot) {
        const ItemSlot& item = items[slot];
        if (item.text.empty() && item.amount == 0)
            continue;
        if (json.size() > 1)
            json += ",";
        json += "{" + jsonField("item", std::to_string(worksheetItem(slot).number)) + "," +
                jsonField("text", jsonString(item.text)) + "," + jsonField("amount", jsonAmount(item.amount)) + "}";
    }
    return json + "]";
}

std::string_view verdictName(Reconciliation::Verdict verdict)
{
    switch (verdict) {
    case Reconciliation::Verdict::InBalance:
        return "in balance";
    case Reconciliation::Verdict::Off:
        return "off";
    case Reconciliation::Verdict::None:
        break;
    }
    return "none";
}

} // namespace

std::string checkLines(std::string_view fileName, const Workspace& workspace, NameSpelling spelling)
{
    const BalanceCheck check = balanceCheckOf(workspace.items);
    const ReadableCodes readable(spelling);
    std::string lines = readable.text(shownFileName(fileName, spelling));
    switch (check.figures.verdict) {
    case Reconciliation::Verdict::InBalance:
        return lines + ": in balance\n";
    case Reconciliation::Verdict::None:
        return lines + ": no verdict (both adjusted balances must be above zero)\n";
    case Reconciliation::Verdict::Off:
        break;
    }
    lines += ": off by " + dollarsText(check.figures.difference) + "\n";
    for (const WayToBalance& way : check.ways)
        lines += readable.text(wayToBalanceText(way, workspace.items)) + "\n";
    return lines;
}

std::string checkJson(std::string_view fileName, const Workspace& workspace, NameSpelling spelling)
{
    const ItemTable& items = workspace.items;
    const BalanceCheck check = balanceCheckOf(items);
    std::string ways = "[";
    for (const WayToBalance& way : check.ways)
        ways += (ways.size() > 1 ? "," : "") + jsonString(wayToBalanceText(way, items, std::string::npos));
    ways += "]";
    const std::string bank = "{" + jsonField("statementBalance", jsonAmount(check.totals.statementBalance)) + "," +
                             jsonField("deposits", jsonItems(items, Slot::UncreditedDeposits)) + "," +
                             jsonField("outstanding", jsonItems(items, Slot::OutstandingItems)) + "," +
                             jsonField("totalDeposits", jsonAmount(check.totals.totalDeposits)) + "," +
                             jsonField("totalOutstanding", jsonAmount(check.totals.totalOutstanding)) + "," +
                             jsonField("adjustedBalance", jsonAmount(check.figures.adjustedBankBalance)) + "}";
    const std::string checkbook = "{" + jsonField("balance", jsonAmount(items[Slot::CheckbookBalance].amount)) + "," +
                                  jsonField("additions", jsonItems(items, Slot::CheckbookAdditions)) + "," +
                                  jsonField("deductions", jsonItems(items, Slot::CheckbookDeductions)) + "," +
                                  jsonField("adjustedBalance", jsonAmount(check.figures.adjustedCheckbookBalance)) +
                                  "}";
    return "{" + jsonField("file", jsonString(shownFileName(fileName, spelling))) + "," +
           jsonField("account", jsonString(workspace.accountName)) + "," +
           jsonField("date", jsonString(workspace.statementDate)) + "," + jsonField("bank", bank) + "," +
           jsonField("checkbook", checkbook) + "," +
           jsonField("verdict", "\"" + std::string(verdictName(check.figures.verdict)) + "\"") + "," +
           jsonField("difference", jsonAmount(check.figures.difference)) + "," + jsonField("waysToBalance", ways) +
           "}\n";
}

int checkStatus(const Workspace& workspace)
{
    return reconcile(reportTotals(workspace.items)).verdict == Reconciliation::Verdict::InBalance ? 0 : NotInBalance;
}
