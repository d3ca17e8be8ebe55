#pragma once

#include "codepage/file_name_spelling.h"
#include "workspace/workspace.h"

#include <string>
#include <string_view>

// What --check says of a data file, judged from the figures its report prints.

// "FILE: in balance"; "FILE: off by $ 18.00" and then every way it would balance, one a line
// as the main screen shows them; or "FILE: no verdict (both adjusted balances must be above
// zero)". Every line ended; texts, and the name as the program shows names, in the spelling
// given, so that no control byte is written.
std::string checkLines(std::string_view fileName, const Workspace& workspace, NameSpelling spelling);

// The same as one JSON object in UTF-8: the file, the account name and date, each side's typed
// items with their totals and adjusted balance, the verdict ("in balance", "off" or "none"), the
// difference and the ways it would balance, whole; amounts as numbers with two decimals.
std::string checkJson(std::string_view fileName, const Workspace& workspace, NameSpelling spelling);

// 0 in balance; 3 off, or no verdict.
int checkStatus(const Workspace& workspace);
