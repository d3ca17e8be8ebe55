/*
 * Lays the checkbook items out one to a row, in item order, so that item n stands at index n - 1.
 */
#include "worksheets/checkbook_field_groups.h"

namespace {

// Item n is held in slot n + 50.
constexpr int SlotOffset = Slot::CheckbookBalance - CheckbookItem::CheckbookBalance;

FieldGroup entryGroup(int item, int row, int amountWidth)
{
    return {item + SlotOffset, FieldPlace{row, 5, 40}, FieldPlace{row, 48, amountWidth}};
}

} // namespace

std::vector<FieldGroup> checkbookFieldGroups()
{
    std::vector<FieldGroup> groups{{Slot::CheckbookBalance, std::nullopt, {3, 34, 10}, true}};
    // Items 2 to 7 take rows 6 to 11, which leaves row 5 for their heading.
    for (int item = CheckbookItem::FirstAddition; item <= CheckbookItem::LastAddition; ++item)
        groups.push_back(entryGroup(item, item + 4, 10));
    // Items 8 to 13 take rows 14 to 19, below the heading in row 13; their amounts are one cell
    // narrower.
    for (int item = CheckbookItem::FirstDeduction; item <= CheckbookItem::Last; ++item)
        groups.push_back(entryGroup(item, item + 6, 9));
    return groups;
}
