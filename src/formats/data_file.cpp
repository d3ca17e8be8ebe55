#include "formats/data_file.h"

#include "failure/failure.h"
#include "formats/delimited_line.h"

#include <string>

std::string dataFileText(const Workspace& workspace)
{
    std::string text = writeDelimitedLine({std::string(DataFileSignature)});
    text += writeDelimitedLine({workspace.statementDate});
    text += writeDelimitedLine({workspace.accountName});
    const ItemTable& items = workspace.items;
    for (int slot = 1; slot < Slot::LastStored; slot += 2)
        text +=
            writeDelimitedLine({items[slot].text, items[slot].amount, items[slot + 1].text, items[slot + 1].amount});
    return text;
}

void writeDataFile(FileChannel& channel, const Workspace& workspace)
{
    channel.write(dataFileText(workspace));
}

namespace {

std::string readStoredText(std::istream& in)
{
    std::string text = readTextField(in);
    if (text.size() > MostDataFileTextBytes)
        throw Failure(FailureKind::General, "Bad data file");
    return text;
}

} // namespace

void readDataFileBody(std::istream& in, Workspace& workspace)
{
    workspace.statementDate = readStoredText(in);
    workspace.accountName = readStoredText(in);
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        ItemSlot& item = workspace.items[slot];
        item.text = readStoredText(in);
        item.amount = readNumberField(in, Precision::Double);
    }
}

bool readDataFile(std::istream& in, Workspace& workspace)
{
    if (readTextField(in) != DataFileSignature)
        return false;
    readDataFileBody(in, workspace);
    return true;
}

void takeStoredFigures(Workspace& into, const Workspace& from)
{
    into.statementDate = from.statementDate;
    into.accountName = from.accountName;
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        into.items[slot] = from.items[slot];
}
