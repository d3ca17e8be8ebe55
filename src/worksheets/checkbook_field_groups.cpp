#include "worksheets/checkbook_field_groups.h"

namespace {

FieldGroup entryGroup(int slot, int row, int amountWidth)
{
    return {slot, FieldPlace{row, 5, -40}, FieldPlace{row, 48, amountWidth}};
}

} // namespace

std::vector<FieldGroup> checkbookFieldGroups()
{
    std::vector<FieldGroup> groups{{Slot::CheckbookBalance, std::nullopt, {3, 34, -10}}};
    for (int item = CheckbookItem::FirstAddition; item <= CheckbookItem::LastAddition; ++item)
        groups.push_back(entryGroup(Slot::CheckbookAdditions.first + item - CheckbookItem::FirstAddition, item + 4, -10));
    for (int item = CheckbookItem::FirstDeduction; item <= CheckbookItem::Last; ++item)
        groups.push_back(entryGroup(Slot::CheckbookDeductions.first + item - CheckbookItem::FirstDeduction, item + 6, -9));
    return groups;
}
