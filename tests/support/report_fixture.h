#pragma once

#include "files/file_channel.h"
#include "files/memory_sink.h"
#include "formats/report_writer.h"
#include "workspace/reconciliation.h"
#include "workspace/workspace.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the report of this workspace, written on a channel of its own.
inline std::string reportBytes(const Workspace& workspace)
{
    std::string bytes;
    FileChannel channel;
    channel.openForWriting(std::make_unique<MemorySink>(bytes));
    writeReport(channel, workspace);
    channel.close();
    return bytes;
}

// The report's lines without their CR LF; anything after the last line end is a line of its own.
inline std::vector<std::string> reportLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

struct Placed {
    int column;
    std::string_view text;
};

// One line as the layout describes it: each text starting at its column, blanks between.
inline std::string laidOut(std::initializer_list<Placed> texts)
{
    std::string line;
    for (const Placed& placed : texts) {
        const auto column = static_cast<std::size_t>(placed.column);
        if (line.size() + 1 < column)
            line.resize(column - 1, ' ');
        line += placed.text;
    }
    return line;
}

inline std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

inline void setSlot(ItemTable& items, int slot, std::string text, double amount)
{
    items[slot] = ItemSlot{std::move(text), amount};
}

// A filled-in reconciliation as a data file could bring it: the three computed totals are stale.
inline Workspace fullWorkspace()
{
    Workspace workspace;
    workspace.accountName = "Household Checking";
    workspace.statementDate = "June 30, 1994";
    ItemTable& items = workspace.items;
    setSlot(items, Slot::StatementBalance, "", 1523.47);
    setSlot(items, 2, "06/28", 200.00);
    setSlot(items, 3, "06/29/94 night drop", 75.50);
    setSlot(items, Slot::TotalDeposits, "", 999.00);
    setSlot(items, 7, "101", 45.00);
    setSlot(items, 8, "102", 120.25);
    setSlot(items, 9, "103", 9.99);
    setSlot(items, 10, "ATM", 60.00);
    setSlot(items, 11, "1234567890", 1500.00);
    setSlot(items, 48, "147", 1.01);
    setSlot(items, Slot::TotalOutstanding, "", 12.34);
    setSlot(items, Slot::CheckbookBalance, "", 800.00);
    setSlot(items, 52, "Interest", 2.72);
    setSlot(items, 53, "Transfer from savings account", 100.00);
    setSlot(items, 58, "Service charge", 16.50);
    setSlot(items, 63, "Printed checks", 100.00);
    setSlot(items, Slot::AdjustedCheckbookBalance, "", 5.00);
    return workspace;
}
