// Prints text pictures of the bank statement worksheet and the main screen as the real program
// draws them in an 80 x 25 pseudo-terminal, after a short session with a few sample figures on
// both sides.
#include "e2e/terminal_session.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using e2e::TerminalSession;

namespace {

constexpr int Rows = 25;
constexpr std::string_view WorksheetPrompt = "Edit data or Input data. Press E, I or the Esc key";

void await(TerminalSession& session, int row, int column, std::string_view text)
{
    if (!session.waitForText(row, column, text))
        throw std::runtime_error("never saw \"" + std::string(text) + "\":" + session.screenDump());
}

// One item edited from the worksheet prompt: its number, then the texts of its fields.
void editItem(TerminalSession& session, std::string_view item, std::string_view fields)
{
    session.type("E");
    await(session, 2, 1, "Enter item to edit:");
    session.type(std::string(item) + "\r");
    session.type(fields);
    await(session, 2, 1, WorksheetPrompt);
}

// The rows as Markdown, without the blanks that end them and without the empty rows at the end.
void printPicture(const TerminalSession& session, std::string_view title)
{
    std::vector<std::string> rows;
    for (int row = 1; row <= Rows; ++row) {
        const std::string line = session.rowText(row);
        rows.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    std::cout << title << ":\n\n```\n";
    for (const std::string& row : rows)
        std::cout << row << '\n';
    std::cout << "```\n\n";
}

} // namespace

int main()
{
    try {
        TerminalSession session;
        await(session, 1, 34, "TALLORANDIVEX");
        session.type("1");
        await(session, 2, 1, "ENTER DATE");
        session.type("03/31/2024\rPat Example\r");
        await(session, 5, 1, "Is the name and date correct? (Y/N)");
        session.type("y");
        await(session, 2, 1, WorksheetPrompt);
        editItem(session, "1", "1520.40\r");
        editItem(session, "2", "Payroll\r250.00\r");
        editItem(session, "6", "1041\r86.15\r");
        editItem(session, "7", "1042\r412.00\r");
        session.readOutput();
        printPicture(session, "The bank statement worksheet");
        session.type("\x1b");
        await(session, 20, 40, "  1272.25");
        printPicture(session, "The main screen");
        session.type("2");
        await(session, 2, 1, WorksheetPrompt);
        editItem(session, "1", "1684.25\r");
        session.type("\x1b");
        await(session, 21, 40, "  1684.25");
        printPicture(session, "The main screen of an account that is off");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "screen_pictures: " << error.what() << '\n';
        return 1;
    }
}
