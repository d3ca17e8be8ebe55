#pragma once

#include "e2e/terminal_session.h"

#include <string>
#include <string_view>

namespace e2e {

// Steps many sessions take. Each asserts as it goes, with the screen in the message; a
// failed step returns at once (wrap it in ASSERT_NO_FATAL_FAILURE to end the test there too).

inline constexpr std::string_view QuitPrompt = "Are you sure you want to quit? (Y/N)";
inline constexpr std::string_view WorksheetPrompt = "Edit data or Input data. Press E, I or the Esc key";

// A session whose program is given this file, written into its directory, on its command line.
SessionOptions startingWith(const std::string& name, const std::string& bytes);

// The program has taken every key typed and drawn all it will.
void waitIdle(TerminalSession& session);
// Types the keys and waits until the program has taken them all.
void typeAndWait(TerminalSession& session, std::string_view keys);
// The main menu, drawn whole.
void startAtMainMenu(TerminalSession& session);
// The main menu still answers its keys: 7 asks whether to quit.
void expectMainMenuAnswers(TerminalSession& session);
// From the main menu: date and name typed and confirmed, the bank statement worksheet at its prompt.
void openBankWorksheet(TerminalSession& session);
// The bank statement worksheet with a statement balance typed, staying at its prompt: work that
// has not been saved. The balance is as typed, at most the nine characters its field shows.
void typeUnsavedWork(TerminalSession& session, std::string_view balance = "1234.56");

// Row 24 of the main screen saying the text, with the help key at its end.
std::string statusRow(std::string_view text);

} // namespace e2e
