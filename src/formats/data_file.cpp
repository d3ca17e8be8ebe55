/*
 * Turns a workspace into data file text and back, field by field in one fixed order that both
 * directions must share. Each read passes through a wrapper that places a failure by line, and the
 * channel overload adds the file name on top.
 */
#include "formats/data_file.h"

#include "failure/failure.h"
#include "formats/delimited_line.h"
#include "formats/line_counting_stream.h"

#include <string>

std::string dataFileText(const Workspace& workspace)
{
    std::string text = writeDelimitedLine({std::string(DataFileSignature)});
    text += writeDelimitedLine({workspace.statementDate});
    text += writeDelimitedLine({workspace.accountName});
    const ItemTable& items = workspace.items;
    // Each pass writes a pair, so the last starts at slot 63 and takes in 64: 32 lines after the
    // three above, 35 in all.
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

std::string endedText(int lines)
{
    return lines == 0 ? "is empty" : "ends after line " + std::to_string(lines);
}

// Reads one field; a failure is placed within the line the field begins on, and a file that
// ends before the field says after which line.
template <typename Read>
auto readOnLine(LineCountingStream& in, Read read)
{
    // Taken before the read, which also consumes the field's line end and may cross several lines
    // inside a quoted text.
    const int line = in.currentLine();
    try {
        return read(in);
    } catch (const Failure& failure) {
        if (failure.kind() == FailureKind::InputPastEndOfFile)
            throw failure.because(endedText(in.linesRead()));
        throw failure.within("line " + std::to_string(line));
    }
}

std::string readStoredText(LineCountingStream& in)
{
    return readOnLine(in, [](std::istream& stream) {
        std::string text = readTextField(stream);
        if (text.size() > MostDataFileTextBytes)
            throw Failure(FailureKind::General, "Bad data file",
                          "text longer than " + std::to_string(MostDataFileTextBytes) + " characters");
        return text;
    });
}

double readAmount(LineCountingStream& in)
{
    return readOnLine(in, [](std::istream& stream) { return readNumberField(stream, Precision::Double); });
}

} // namespace

bool readDataFile(std::istream& source, Workspace& workspace)
{
    LineCountingStream in(source);
    // Read without the length limit, so a long first field of some other file gives false and not
    // a failure; an empty file still throws.
    if (readOnLine(in, readTextField) != DataFileSignature)
        return false;
    workspace.statementDate = readStoredText(in);
    workspace.accountName = readStoredText(in);
    // One slot a pass though two share a line, as a comma and a line end both close a field.
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        ItemSlot& item = workspace.items[slot];
        item.text = readStoredText(in);
        item.amount = readAmount(in);
    }
    return true;
}

bool readDataFile(FileChannel& channel, Workspace& workspace)
{
    try {
        return readDataFile(channel.input(), workspace);
    } catch (const Failure& failure) {
        throw failure.within(channel.fileName());
    }
}

void takeStoredFigures(Workspace& into, const Workspace& from)
{
    into.statementDate = from.statementDate;
    into.accountName = from.accountName;
    // Slots outside 1 to 64 keep what `into` had.
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        into.items[slot] = from.items[slot];
}
