/*
 * Stores a workspace's date, account name and item slots as delimited fields behind a signature,
 * and reads them back. No field is labelled, so writer and reader must keep the same order.
 */
#include "datafile/data_file.h"

#include "console/delimited_line.h"

#include <string>

void writeDataFile(FileChannel& channel, const Workspace& workspace)
{
    channel.write(writeDelimitedLine({std::string(DataFileSignature)}));
    channel.write(writeDelimitedLine({workspace.statementDate}));
    channel.write(writeDelimitedLine({workspace.accountName}));
    const ItemTable& items = workspace.items;
    // Two slots share a line, each as text then amount: slots 1 and 2, then 3 and 4.
    for (int slot = 1; slot < Slot::LastStored; slot += 2) {
        channel.write(writeDelimitedLine(
            {items[slot].text, items[slot].amount, items[slot + 1].text, items[slot + 1].amount}));
    }
}

void readDataFileBody(std::istream& in, Workspace& workspace)
{
    workspace.statementDate = readTextField(in);
    workspace.accountName = readTextField(in);
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        ItemSlot& item = workspace.items[slot];
        item.text = readTextField(in);
        item.amount = readNumberField(in, Precision::Double);
    }
}

bool readDataFile(std::istream& in, Workspace& workspace)
{
    // A wrong signature returns false before the workspace is touched.
    if (readTextField(in) != DataFileSignature)
        return false;
    readDataFileBody(in, workspace);
    return true;
}

// Copies just what the file holds, so dataFileName in the target keeps its value.
void takeStoredFigures(Workspace& into, const Workspace& from)
{
    into.statementDate = from.statementDate;
    into.accountName = from.accountName;
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        into.items[slot] = from.items[slot];
}
