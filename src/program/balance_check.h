#pragma once

#include "codepage/file_name_spelling.h"
#include "workspace/workspace.h"

#include <string>
#include <string_view>

// What --check says of a data file, judged from the figures its report prints.

// "FILE: in balance"; "FILE: off by $ 18.00 (the bank side is higher)" and then every way it
// would balance, or what to look for, one a line as the main screen words them; or "FILE: no
// verdict (both adjusted balances must be above zero)" and then why and every way. Every line
// ended; texts, and the name as the program shows names, in the spelling given, so that no
// control byte is written.
std::string checkLines(std::string_view fileName, const Workspace& workspace, NameSpelling spelling);

// The same as one JSON object on a line of its own, in UTF-8: the file as named, the account
// name and date, each side's typed items with their totals and adjusted balance, the verdict ("in
// balance", "off" or "none"), the difference, bankMinusCheckbook (the difference signed, positive
// when the bank side is higher), the ways it would balance, whole, and what to look for when
// there is none. Amounts are numbers rounded to the cent as the report rounds them.
std::string checkJson(std::string_view fileName, const Workspace& workspace, NameSpelling spelling);

// 0 in balance; 3 off, or no verdict.
int checkStatus(const Workspace& workspace);
