/*
 * Turns the outcome of a reconciliation into plain sentences: the verdict, the reason it is
 * withheld, and the change to an item that would balance the account. The hints come in two
 * shapes, a list of any length and a fixed pair of rows, both decided by reconcile and
 * waysToBalance from the same items and totals. Item sentences are built from views of the item
 * texts, so shortening a sentence leaves the items as they are.
 */
#include "formats/reconciliation_texts.h"

#include "numbers/number_text.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

using Kind = WayToBalance::Kind;

std::string itemName(int slot)
{
    const WorksheetItem item = worksheetItem(slot);
    const std::string_view side = item.side == WorksheetItem::Side::Bank ? "bank" : "checkbook";
    return std::string(side) + " item " + std::to_string(item.number);
}

// What an item on the wrong side would be, and what it is.
struct OppositeSection {
    std::string_view wouldBe;
    std::string_view is;
};

// A slot in none of the three ranges tested is taken for a deduction, so the slots of the two
// balances must not come here.
OppositeSection oppositeSection(int slot)
{
    if (Slot::UncreditedDeposits.holds(slot))
        return {"an outstanding check", "a deposit"};
    if (Slot::OutstandingItems.holds(slot))
        return {"a deposit", "an outstanding check"};
    if (Slot::CheckbookAdditions.holds(slot))
        return {"a deduction", "an addition"};
    return {"an addition", "a deduction"};
}

// How much of a sentence is said: the texts of its items (perhaps shortened) and, for an item on
// the wrong side, what it is besides what it would be.
struct Wording {
    std::array<std::string_view, 2> texts;
    bool sayWhatItIs = true;
};

// The item in brackets: its text, when it has one, before its amount.
std::string textAndAmount(std::string_view text, double amount)
{
    // The comma belongs to the text: without one the result is "($ 25.00)", with one "(1047, $
    // 25.00)".
    return "(" + (text.empty() ? std::string() : std::string(text) + ", ") + dollarsText(amount) + ")";
}

std::string textInBrackets(std::string_view text)
{
    return text.empty() ? std::string() : " (" + std::string(text) + ")";
}

// Builds the sentence at whatever length it comes to. The texts are taken from the wording and not
// from the items, so that wayToBalanceText can call again with shorter ones.
std::string sentence(const WayToBalance& way, const ItemTable& items, const Wording& wording)
{
    const std::string_view text = wording.texts[0];
    const double amount = items[way.slot].amount;
    switch (way.kind) {
    case Kind::LeftOut:
        return "Without " + itemName(way.slot) + " " + textAndAmount(text, amount) + " it would balance.";
    case Kind::OppositeSection: {
        const OppositeSection section = oppositeSection(way.slot);
        const std::string isNot = wording.sayWhatItIs ? ", not " + std::string(section.is) : std::string();
        return "With " + itemName(way.slot) + " " + textAndAmount(text, amount) + " as " +
               std::string(section.wouldBe) + isNot + ", it would balance.";
    }
    // Both kinds change only the amount, so they read alike: way.amount is the figure that would
    // balance, the item's own amount the one that stands now.
    case Kind::DigitsSwapped:
    case Kind::DecimalSlid:
        return "With " + itemName(way.slot) + textInBrackets(text) + " as " + dollarsText(way.amount) + ", not " +
               dollarsText(amount) + ", it would balance.";
    // The side is named once, from the first slot, so both slots must lie on the same side.
    case Kind::TwoLeftOut: {
        const WorksheetItem first = worksheetItem(way.slot);
        const std::string_view side = first.side == WorksheetItem::Side::Bank ? "bank" : "checkbook";
        return "Without " + std::string(side) + " items " + std::to_string(first.number) + " " +
               textAndAmount(text, amount) + " and " + std::to_string(worksheetItem(way.secondSlot).number) + " " +
               textAndAmount(wording.texts[1], items[way.secondSlot].amount) + " it would balance.";
    }
    }
    return {};
}

// The balances are typed without a text.
std::string_view itemText(const ItemTable& items, int slot)
{
    // Slot 0 gives no text either: wayToBalanceText asks for the second slot whatever the kind,
    // though only TwoLeftOut uses it.
    if (slot == 0 || slot == Slot::StatementBalance || slot == Slot::CheckbookBalance)
        return {};
    return items[slot].text;
}

// The texts shortened, the longer first, by this many characters in all, without the blanks
// each is then cut at; false when they do not hold so many.
bool shortened(std::array<std::string_view, 2>& texts, std::size_t excess)
{
    // One character goes at a time from the text that is longer at that moment, the first on a
    // tie: lengths 10 and 6 with an excess of 6 end as 5 and 5.
    for (; excess > 0; --excess) {
        std::string_view& longer = texts[1].size() > texts[0].size() ? texts[1] : texts[0];
        if (longer.empty())
            return false;
        longer.remove_suffix(1);
    }
    // A cut can land just after a blank, which would leave a gap before the comma or the bracket.
    for (std::string_view& text : texts) {
        while (text.ends_with(' '))
            text.remove_suffix(1);
    }
    return true;
}

} // namespace

std::string amountDigits(double amount)
{
    const std::string picture = pictureText(Picture::Amount, amount);
    return picture.substr(picture.find_first_not_of(' '));
}

std::string dollarsText(double amount)
{
    return "$ " + amountDigits(amount);
}

std::optional<std::string> verdictSentence(const Reconciliation& reconciliation)
{
    switch (reconciliation.verdict) {
    case Reconciliation::Verdict::None:
        return std::nullopt;
    case Reconciliation::Verdict::InBalance:
        return "Your checking account is in balance.";
    case Reconciliation::Verdict::Off:
        return "Your checking account is off by " + dollarsText(reconciliation.difference) + ".";
    }
    return std::nullopt;
}

// Tries the full wording, then the same with shortened texts, then both again without the "not
// ..." part, and cuts the bare sentence only when none of these fits. For kinds other than
// OppositeSection the second round repeats the first and ends the same way.
std::string wayToBalanceText(const WayToBalance& way, const ItemTable& items, std::size_t maxLength)
{
    const std::array<std::string_view, 2> texts{itemText(items, way.slot), itemText(items, way.secondSlot)};
    // Even without its text an item on the wrong side can take more than a row: then what it is
    // goes, as its number says that.
    for (const bool sayWhatItIs : {true, false}) {
        Wording wording{texts, sayWhatItIs};
        std::string whole = sentence(way, items, wording);
        if (whole.size() <= maxLength)
            return whole;
        // The excess is measured on the full sentence. A text cut to nothing takes its comma or
        // brackets with it, so the result can come out shorter than maxLength.
        if (shortened(wording.texts, whole.size() - maxLength))
            return sentence(way, items, wording);
    }
    return sentence(way, items, Wording{{}, false}).substr(0, maxLength);
}

std::array<std::string, 2> lookForLines(double bankMinusCheckbook)
{
    const std::string missing = "Look for " + dollarsText(std::fabs(bankMinusCheckbook)) + " missing: ";
    // A higher bank side means the checkbook has deducted something the bank has not, or the bank
    // has added something the checkbook has not; a lower one is the reverse. Zero would get the
    // second pair, but both callers here ask only when the verdict is Off.
    if (bankMinusCheckbook > 0)
        return {missing + "a check not yet on the statement,",
                "or a credit on the statement not added to the checkbook."};
    return {missing + "a deposit not yet on the statement,",
            "or a charge on the statement not deducted in the checkbook."};
}

std::string noVerdictSentence(const Reconciliation& reconciliation)
{
    const std::string sides =
        sidesDiffer(reconciliation) ? "differ by " + dollarsText(reconciliation.difference) : std::string("agree");
    return "No verdict: a balance is " + dollarsText(0) + " or below. The sides " + sides + ".";
}

std::string moreWaysLine(std::size_t more)
{
    return "And " + std::to_string(more) + " more ways it would balance: the report lists them.";
}

std::vector<std::string> balanceHintLines(const ItemTable& items, const ReconciliationTotals& totals)
{
    const Reconciliation figures = reconcile(totals);
    std::vector<std::string> lines;
    if (verdictWithheld(figures))
        lines.push_back(noVerdictSentence(figures));
    else if (figures.verdict != Reconciliation::Verdict::Off)
        return lines;
    const std::vector<WayToBalance> ways = waysToBalance(items, totals);
    for (const WayToBalance& way : ways)
        lines.push_back(wayToBalanceText(way, items));
    // When the verdict is withheld and no way is found, the reason stands alone.
    if (ways.empty() && figures.verdict == Reconciliation::Verdict::Off) {
        for (std::string& line : lookForLines(bankMinusCheckbook(totals)))
            lines.push_back(std::move(line));
    }
    return lines;
}

std::array<std::string, 2> balanceHintRows(const ItemTable& items, const ReconciliationTotals& totals)
{
    constexpr std::size_t WaysInTwoRows = 2;
    const Reconciliation figures = reconcile(totals);
    const bool withheld = verdictWithheld(figures);
    if (!withheld && figures.verdict != Reconciliation::Verdict::Off)
        return {};
    const std::vector<WayToBalance> ways = waysToBalance(items, totals);
    // An index past the end gives an empty row, so one way leaves the second row blank.
    const auto way = [&](std::size_t at) { return at < ways.size() ? wayToBalanceText(ways[at], items) : ""; };
    if (withheld)
        return {noVerdictSentence(figures), way(0)};
    if (ways.empty())
        return lookForLines(bankMinusCheckbook(totals));
    if (ways.size() <= WaysInTwoRows)
        return {way(0), way(1)};
    // Reached only with three ways or more, so the count is at least 2 and suits the plural: five
    // ways give the first and "And 4 more ways".
    return {way(0), moreWaysLine(ways.size() - 1)};
}
