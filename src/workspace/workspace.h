#pragma once

#include "workspace/reconciliation.h"

#include <string>

// Colour numbers are kept as singles, as read from CONFIG.DAT; they are rounded where applied.
struct ColourSettings {
    float normal = 7;
    float highlight = 15;
    float screen = 0;
    bool operator==(const ColourSettings&) const = default;
};

// The one body of reconciliation data for the life of the program.
struct Workspace {
    std::string statementDate;
    std::string accountName;
    ColourSettings colours;
    ItemTable items;
};

// True when the two hold the same figures: date, name and every slot (what a data file keeps).
inline bool sameFigures(const Workspace& a, const Workspace& b)
{
    return a.statementDate == b.statementDate && a.accountName == b.accountName && a.items == b.items;
}
