#include "formats/reconciliation_texts.h"

#include "numbers/number_text.h"

#include <string_view>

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

// How much of a sentence is said: the item's text (perhaps shortened) and, for an item on the
// wrong side, what it is besides what it would be.
struct Wording {
    std::string_view text;
    bool sayWhatItIs = true;
};

// The item in brackets: its text, when it has one, before its amount.
std::string textAndAmount(std::string_view text, double amount)
{
    return "(" + (text.empty() ? std::string() : std::string(text) + ", ") + dollarsText(amount) + ")";
}

std::string textInBrackets(std::string_view text)
{
    return text.empty() ? std::string() : " (" + std::string(text) + ")";
}

std::string sentence(const WayToBalance& way, const ItemTable& items, const Wording& wording)
{
    const std::string_view text = wording.text;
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
    case Kind::DigitsSwapped:
    case Kind::DecimalSlid:
        return "With " + itemName(way.slot) + textInBrackets(text) + " as " + dollarsText(way.amount) + ", not " +
               dollarsText(amount) + ", it would balance.";
    case Kind::TwoChecksCleared:
        return "Without bank items " + std::to_string(worksheetItem(way.slot).number) + " and " +
               std::to_string(worksheetItem(way.secondSlot).number) + " it would balance.";
    }
    return {};
}

// The balances are typed without a text.
std::string_view itemText(const ItemTable& items, int slot)
{
    if (slot == Slot::StatementBalance || slot == Slot::CheckbookBalance)
        return {};
    return items[slot].text;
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

std::string wayToBalanceText(const WayToBalance& way, const ItemTable& items, std::size_t maxLength)
{
    const std::string_view text = itemText(items, way.slot);
    // Even without its text an item on the wrong side can take more than a row: then what it is
    // goes, as its number says that.
    for (const bool sayWhatItIs : {true, false}) {
        Wording wording{text, sayWhatItIs};
        std::string whole = sentence(way, items, wording);
        if (whole.size() <= maxLength)
            return whole;
        const std::size_t excess = whole.size() - maxLength;
        if (excess <= text.size()) {
            wording.text.remove_suffix(excess);
            while (wording.text.ends_with(' '))
                wording.text.remove_suffix(1);
            return sentence(way, items, wording);
        }
    }
    return sentence(way, items, Wording{{}, false}).substr(0, maxLength);
}
