/*
 * Judges whether a data file's two sides agree and words the answer as text lines, as one JSON
 * line or as an exit status. Each of the three forms takes its verdict from
 * reconcile(reportTotals(items)), so for the same workspace they cannot disagree. The text form
 * adds hint lines, while the JSON form asks for the ways to balance itself and falls back on what
 * to look for when there are none. Nothing is kept between calls and the workspace is only read.
 */
#include "program/balance_check.h"

#include "codepage/readable_text.h"
#include "formats/reconciliation_texts.h"
#include "formats/report_writer.h"
#include "numbers/number_text.h"
#include "workspace/reconciliation.h"
#include "workspace/ways_to_balance.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Kept apart from 1 and 2, which usageText() gives as a failure and a usage error; its exit status
// text names this 3 and has to change with it.
constexpr int NotInBalance = 3;

// The totals stay beside the verdict because naming the higher side takes the sign of
// bankMinusCheckbook(totals).
struct BalanceCheck {
    ReconciliationTotals totals;
    Reconciliation figures;
    std::vector<std::string> hints;
};

BalanceCheck balanceCheckOf(const ItemTable& items)
{
    // Totalled once and handed to both calls, so the verdict and the hints rest on the same
    // figures.
    const ReconciliationTotals totals = reportTotals(items);
    return {totals, reconcile(totals), balanceHintLines(items, totals)};
}

// A text of the program (code page 437) as a person reads it in UTF-8.
std::string utf8Text(std::string_view codes)
{
    return readableText(codes, NameSpelling::Utf8);
}

// The amount rounded to the cent as the report rounds it, whatever its size: the double nearest
// that decimal, which the JSON writer gives back as its shortest exact form.
double jsonAmount(double amount)
{
    // Going through the decimal text gives the report's rounding, half away from zero: 0.125 has
    // the digits 125 x 10^-3, keeps 12, sees the 5 and becomes "0.13", then the double nearest
    // 0.13. An amount of -0.004 becomes "0.00", without a sign, so no negative zero reaches the
    // JSON.
    const std::string cents = centsText(amount);
    double rounded = 0;
    // from_chars reads a "." whatever the locale, which matches the point centsText writes.
    std::from_chars(cents.data(), cents.data() + cents.size(), rounded);
    return rounded;
}

// The typed items of a section: those with a text or an amount.
Json jsonItems(const ItemTable& items, SlotRange section)
{
    Json typed = Json::array();
    // The last slot belongs to the section, hence <=.
    for (int slot = section.first; slot <= section.last; ++slot) {
        const ItemSlot& item = items[slot];
        // Either one is enough to keep an item: a text with amount 0 is listed, and so is an
        // amount without a text.
        if (item.text.empty() && item.amount == 0)
            continue;
        // The number is derived from the slot, not from the position in the array, so skipped
        // empty slots do not renumber the items after them.
        typed.push_back(
            {{"item", worksheetItem(slot).number}, {"text", utf8Text(item.text)}, {"amount", jsonAmount(item.amount)}});
    }
    return typed;
}

std::string_view verdictName(Reconciliation::Verdict verdict)
{
    // Without a default, a compiler can warn when a new verdict has no case here; None leaves the
    // switch for the return below it.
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

// Meant for a verdict of Off: equal sides would be called "checkbook" too, since just a difference
// above zero counts as the bank's.
std::string_view higherSide(const ReconciliationTotals& totals)
{
    return bankMinusCheckbook(totals) > 0 ? "bank" : "checkbook";
}

} // namespace

std::string checkLines(std::string_view fileName, const Workspace& workspace, NameSpelling spelling)
{
    const BalanceCheck check = balanceCheckOf(workspace.items);
    const ReadableCodes readable(spelling);
    std::string lines = readableSystemName(fileName, spelling);
    switch (check.figures.verdict) {
    case Reconciliation::Verdict::InBalance:
        lines += ": in balance\n";
        break;
    case Reconciliation::Verdict::None:
        lines += ": no verdict (both adjusted balances must be above zero)\n";
        break;
    case Reconciliation::Verdict::Off:
        lines += ": off by " + dollarsText(check.figures.difference) + " (the " +
                 std::string(higherSide(check.totals)) + " side is higher)\n";
        break;
    }
    // Runs after each verdict, so a file without one still gets its explanation.
    for (const std::string& hint : check.hints)
        lines += readable.text(hint) + "\n";
    return lines;
}

std::string checkJson(std::string_view fileName, const Workspace& workspace, NameSpelling spelling)
{
    const ItemTable& items = workspace.items;
    const ReconciliationTotals totals = reportTotals(items);
    const Reconciliation figures = reconcile(totals);
    Json ways = Json::array();
    // npos is the largest size_t, passed so that the ways come out whole rather than cut to a
    // screen's width.
    for (const WayToBalance& way : waysToBalance(items, totals))
        ways.push_back(utf8Text(wayToBalanceText(way, items, std::string::npos)));
    Json lookFor = Json::array();
    // Mere advice on what to look for is given when the sides differ and no way was found;
    // otherwise the array stays empty, but its key is still written.
    if (figures.verdict == Reconciliation::Verdict::Off && ways.empty()) {
        for (const std::string& line : lookForLines(bankMinusCheckbook(totals)))
            lookFor.push_back(line);
    }
    // A braced list made up of pairs that begin with a string becomes a JSON object, and
    // ordered_json keeps the keys in the order written here. Dumped with indent -1 it has no line
    // breaks, and a newline inside a text is escaped, so each object takes exactly one line.
    const Json said = {
        {"file", utf8FileName(fileName, spelling)},
        {"account", utf8Text(workspace.accountName)},
        {"date", utf8Text(workspace.statementDate)},
        {"bank",
         {{"statementBalance", jsonAmount(totals.statementBalance)},
          {"deposits", jsonItems(items, Slot::UncreditedDeposits)},
          {"outstanding", jsonItems(items, Slot::OutstandingItems)},
          {"totalDeposits", jsonAmount(totals.totalDeposits)},
          {"totalOutstanding", jsonAmount(totals.totalOutstanding)},
          {"adjustedBalance", jsonAmount(figures.adjustedBankBalance)}}},
        {"checkbook",
         {{"balance", jsonAmount(items[Slot::CheckbookBalance].amount)},
          {"additions", jsonItems(items, Slot::CheckbookAdditions)},
          {"deductions", jsonItems(items, Slot::CheckbookDeductions)},
          {"adjustedBalance", jsonAmount(figures.adjustedCheckbookBalance)}}},
        {"verdict", verdictName(figures.verdict)},
        {"difference", jsonAmount(figures.difference)},
        {"bankMinusCheckbook", jsonAmount(bankMinusCheckbook(totals))},
        {"waysToBalance", ways},
        {"lookFor", lookFor},
    };
    // Every text is UTF-8 already; the replacement only keeps the JSON sound should one not be.
    return said.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

int checkStatus(const Workspace& workspace)
{
    // Off and None share the status 3; telling them apart takes the text or the JSON.
    return reconcile(reportTotals(workspace.items)).verdict == Reconciliation::Verdict::InBalance ? 0 : NotInBalance;
}
