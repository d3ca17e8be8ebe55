/*
 * Lays out the bank worksheet's fields as a list: fixed places for the first five, then a computed
 * grid with three groups to a row.
 */
#include "worksheets/bank_field_groups.h"

namespace {

constexpr int FirstGridRow = 9;
constexpr int GroupsPerRow = 3;
constexpr int GroupSpacing = 26;

// For the fifth outstanding item k is 4: row 9 + 1 = 10, offset 26, so text at column 31 and
// amount at 41. The slot is one above the item number.
FieldGroup outstandingGroup(int item)
{
    const int k = item - BankItem::FirstOutstanding;
    const int row = FirstGridRow + k / GroupsPerRow;
    const int offset = GroupSpacing * (k % GroupsPerRow);
    return {item + 1, FieldPlace{row, 5 + offset, -10}, FieldPlace{row, 15 + offset, -9}};
}

} // namespace

std::vector<FieldGroup> bankFieldGroups()
{
    // The statement balance has no text field, so code using a group's text must allow for
    // nullopt.
    std::vector<FieldGroup> groups{
        {Slot::StatementBalance, std::nullopt, {3, 38, -10}},
        {2, FieldPlace{5, 4, -21}, {5, 27, -10}},
        {3, FieldPlace{5, 43, -21}, {5, 66, -10}},
        {4, FieldPlace{6, 4, -21}, {6, 27, -10}},
        {5, FieldPlace{6, 43, -21}, {6, 66, -10}},
    };
    for (int item = BankItem::FirstOutstanding; item <= BankItem::Last; ++item)
        groups.push_back(outstandingGroup(item));
    return groups;
}
