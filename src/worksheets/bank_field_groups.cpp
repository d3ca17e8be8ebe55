/*
 * Works out where each bank item lies on the screen and which slot holds it. The groups are built
 * in item order, so item n stands at index n - 1, and the worksheet's drawing looks them up that
 * way.
 */
#include "worksheets/bank_field_groups.h"

namespace {

constexpr int FirstDepositRow = 5;
constexpr int DepositsPerRow = 2;
constexpr int DepositSpacing = 39;

constexpr int FirstGridRow = 9;
constexpr int GroupsPerRow = 3;
constexpr int GroupSpacing = 26;

FieldGroup depositGroup(int item)
{
    // Item 5 gives k = 3: row 5 + 1 = 6, offset 39, so its text starts in column 43 and its amount
    // in column 66.
    const int k = item - BankItem::FirstDeposit;
    const int row = FirstDepositRow + k / DepositsPerRow;
    const int offset = DepositSpacing * (k % DepositsPerRow);
    return {Slot::UncreditedDeposits.first + k, FieldPlace{row, 4 + offset, 21}, FieldPlace{row, 27 + offset, 10}};
}

FieldGroup outstandingGroup(int item)
{
    // Item 47 gives k = 41: row 9 + 13 = 22, offset 52, text in column 57, amount in column 67.
    const int k = item - BankItem::FirstOutstanding;
    const int row = FirstGridRow + k / GroupsPerRow;
    const int offset = GroupSpacing * (k % GroupsPerRow);
    return {Slot::OutstandingItems.first + k, FieldPlace{row, 5 + offset, 10}, FieldPlace{row, 15 + offset, 9}};
}

} // namespace

std::vector<FieldGroup> bankFieldGroups()
{
    std::vector<FieldGroup> groups{{Slot::StatementBalance, std::nullopt, {3, 38, 10}, true}};
    for (int item = BankItem::FirstDeposit; item <= BankItem::LastDeposit; ++item)
        groups.push_back(depositGroup(item));
    for (int item = BankItem::FirstOutstanding; item <= BankItem::Last; ++item)
        groups.push_back(outstandingGroup(item));
    return groups;
}
