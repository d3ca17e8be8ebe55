/*
 * Compares date, name and items, leaving out colours and the file name, so changing those does not
 * make figures differ.
 */
#include "workspace/workspace.h"

bool sameFigures(const Workspace& a, const Workspace& b)
{
    return a.statementDate == b.statementDate && a.accountName == b.accountName && a.items == b.items;
}
