/*
 * Takes the full-screen program through whole tasks by keystrokes: reconciling, saving and
 * loading, reporting and choosing colours. Bookkeeper adds the two long rounds of typing to
 * UserAtTerminal, and the tests type the shorter ones themselves. Both rounds end at the main
 * menu, where the next digit picks a command, so a round that passed one field too few or too many
 * would send later keys to the wrong place. Results are read from fixed cells of the screen and
 * from files in the session's directory.
 */
#include "e2e/terminal_session.h"
#include "e2e/user_at_terminal.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

using e2e::Key;
using e2e::SessionOptions;

namespace {

// Mostly presses Enter through fields that stay as they are; a count of zero or less gives an
// empty text.
std::string repeat(std::string_view text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// A user who types in both sides of a reconciliation.
class Bookkeeper : public e2e::UserAtTerminal {
public:
    using UserAtTerminal::UserAtTerminal;

    // Menu 1: date and name, then every one of the 93 bank fields, then back to the main menu.
    // An amount field shows the "0.00" it starts from selected, and typing replaces it.
    void enterBankSide(std::string_view statementBalance, std::string_view deposit, std::string_view check1,
                       std::string_view check2)
    {
        type("1");
        type("12/31/2026\rJo Smith\ry");
        // A failed ASSERT returns from this function alone, and the calling test goes on. It also
        // needs the function to return void.
        ASSERT_TRUE(session.waitForText(2, 1, e2e::WorksheetPrompt));
        type("i");
        type(std::string(statementBalance) + "\r");
        // Each field takes one Enter: 1 for the balance, 2 + 6 for the deposits and 4 + 80 for the
        // checks, which makes the 93.
        type("12/30\r" + std::string(deposit) + "\r" + repeat("\r", 6));
        type("101\r" + std::string(check1) + "\r102\r" + std::string(check2) + "\r" + repeat("\r", 80));
        ASSERT_TRUE(session.waitForText(2, 1, "Edit data or Input data.")) << session.screenDump();
        press(Key::Escape);
    }

    // Menu 2: the 25 checkbook fields; the command leaves by itself after the last one.
    void enterCheckbookSide(std::string_view balance, std::string_view addition, std::string_view deduction)
    {
        type("2");
        type("i");
        type(std::string(balance) + "\r");
        // Counted the same way: 1 for the balance and 2 + 10 for each of the two lists, 25 in all.
        type("interest\r" + std::string(addition) + "\r" + repeat("\r", 10));
        type("service fee\r" + std::string(deduction) + "\r" + repeat("\r", 10));
    }
};

TEST(Reconciliation, TypedInFullEndsInBalance)
{
    Bookkeeper user;
    // The bank side comes to 1000 + 200 - 150 - 50 = 1000.00, and the checkbook below to 990 + 15
    // - 5 = 1000.00.
    user.enterBankSide("1000.00", "200.00", "150.00", "50.00");
    EXPECT_EQ(user.session.text(20, 40, 9), "  1000.00") << user.session.screenDump();
    user.enterCheckbookSide("990.00", "15.00", "5.00");

    EXPECT_EQ(user.session.text(21, 40, 9), "  1000.00") << user.session.screenDump();
    EXPECT_EQ(user.session.text(20, 53, 28), "Your checking account is now");
    EXPECT_EQ(user.session.text(21, 53, 11), "in balance.");
}

TEST(Reconciliation, OffByOneCent)
{
    Bookkeeper user;
    user.enterBankSide("1000.00", "200.00", "150.00", "50.00");
    // 990 + 15 - 5.01 = 999.99, one cent below the bank side's 1000.00.
    user.enterCheckbookSide("990.00", "15.00", "5.01");

    EXPECT_EQ(user.session.text(20, 53, 28), "Your checking account is off") << user.session.screenDump();
    EXPECT_EQ(user.session.text(21, 53, 14), "by. $     0.01");
}

TEST(SaveAndLoad, FiguresComeBackAfterTheyWereChanged)
{
    Bookkeeper user;
    user.enterBankSide("1000.00", "200.00", "150.00", "50.00");
    user.type("4");
    ASSERT_TRUE(user.session.screenContains("Enter the name of the file you are about to SAVE."))
        << user.session.screenDump();
    user.type("month.dat\r");
    // The first three lines take 7 + 14 + 12 characters, and 8 more reach past the balance, which
    // is written as 1000 without its decimals.
    EXPECT_EQ(readFileBytes(user.session.directory() / "month.dat").substr(0, 41),
              "\"KIF\"\r\n\"12/31/2026\"\r\n\"Jo Smith\"\r\n\"\",1000,");

    user.type("1\r\ry");     // date and name passed unchanged
    user.type("e1\r9.00\r"); // the field shows 1000.00 selected: "9.00" replaces it
    user.press(Key::Escape);
    // 9 + 200 - 150 - 50 = 9.00: the deposit and the checks cancel out, so the total equals the
    // balance typed.
    EXPECT_EQ(user.session.text(20, 40, 9), "     9.00") << user.session.screenDump();

    // The edit came after the save, so loading has to ask before it drops the figures.
    user.type("5");
    ASSERT_TRUE(user.session.waitForText(12, 12, "Your figures have not been saved. Load another file? (Y/N)"))
        << user.session.screenDump();
    user.type("y");
    ASSERT_TRUE(user.session.screenContains("month.dat")) << "the directory listing shows the saved file";
    user.type("month.dat\r");
    EXPECT_EQ(user.session.text(20, 40, 9), "  1000.00") << user.session.screenDump();
}

TEST(SaveAndLoad, AMissingFileShowsItsErrorScreenAndAKeyReturns)
{
    Bookkeeper user;
    user.type("5");
    // Nothing has been entered in this session, so the name is asked for without the question
    // about unsaved figures.
    user.type("nosuch\r");
    EXPECT_EQ(user.session.text(12, 27, 26), "ERROR! FILE DOES NOT EXIST") << user.session.screenDump();
    EXPECT_EQ(user.session.text(14, 22, 36), "PRESS ANY KEY TO RETURN TO MAIN MENU");
    // A function key arrives as several bytes. They have to count as one key, or the rest would
    // reach the menu as further input.
    user.press(Key::F5);
    EXPECT_EQ(user.session.text(6, 1, 25), "1) Balance Bank Statement") << user.session.screenDump();
}

TEST(Report, ToAFileHoldsTheFiftySixLines)
{
    Bookkeeper user;
    user.enterBankSide("1000.00", "200.00", "150.00", "50.00");
    user.type("3");
    EXPECT_EQ(user.session.text(3, 1, 28), "2) Print report to disk file");
    user.type("2");
    EXPECT_EQ(user.session.text(7, 1, 35), "Enter file name to save report to. ");
    user.type("report.txt\r");
    EXPECT_EQ(user.session.text(6, 1, 25), "1) Balance Bank Statement") << user.session.screenDump();

    // A text, as the command line's report is: no verdict without a checkbook balance, and why.
    const std::string report = readFileBytes(user.session.directory() / "report.txt");
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 58);
    // The 56 lines of the report are followed by a line with one blank and by this sentence, hence
    // 58 line feeds. Menu 2 was not used, so the checkbook side is 0.00 and the difference is the
    // bank side's whole 1000.00.
    EXPECT_TRUE(report.ends_with("\n \nNo verdict: a balance is $ 0.00 or below. The sides differ by $ 1000.00.\n"))
        << report;
    EXPECT_EQ(report.find('\r'), std::string::npos);
    EXPECT_EQ(report.back(), '\n');
    EXPECT_NE(report.find("Jo Smith"), std::string::npos);
    EXPECT_NE(report.find("No. 101"), std::string::npos);
}

TEST(Report, ToThePrinterGoesToTheSpooler)
{
    Bookkeeper user;
    // This first session lends its directory to the script and its output; the printing is done in
    // the second one.
    const std::filesystem::path spooler = user.session.directory() / "bin" / "lp";
    std::filesystem::create_directories(spooler.parent_path());
    // The unnamed stream closes at the end of the statement, so the script is complete before it
    // is run. It copies its standard input to a file given by its full path, whatever directory it
    // is started in.
    std::ofstream(spooler) << "#!/bin/sh\nexec /bin/cat > \"" << (user.session.directory() / "printed").string()
                           << "\"\n";
    // Without the execute permission the script could not be started as a command.
    std::filesystem::permissions(spooler, std::filesystem::perms::owner_all);
    // The program looks the spooler up on its own PATH, so start one that has the stand-in first.
    SessionOptions options;
    options.environment["PATH"] = spooler.parent_path().string() + ":/usr/bin:/bin";
    Bookkeeper printing(options);
    printing.type("3");
    printing.type("1");
    EXPECT_EQ(printing.session.text(6, 1, 25), "1) Balance Bank Statement") << printing.session.screenDump();
    const std::string printed = readFileBytes(user.session.directory() / "printed");
    // The report's first line is 40 blanks, and the printer gets it with a bare line feed.
    EXPECT_EQ(printed.substr(0, 40 + 1), std::string(40, ' ') + "\n");
    EXPECT_NE(printed.find("Bank Reconciliation"), std::string::npos);
}

TEST(Report, APrinterThatIsNotThereShowsThePrintError)
{
    SessionOptions options;
    // No spooler can be found on this PATH, so printing fails before anything is sent.
    options.environment["PATH"] = "/nonexistent";
    Bookkeeper user(options);
    user.type("3");
    user.type("1");
    EXPECT_EQ(user.session.text(12, 34, 12), "PRINT ERROR!") << user.session.screenDump();
    EXPECT_EQ(user.session.text(14, 17, 45), "ENSURE PRINTER IS ONLINE OR FILENAME IS VALID");
    user.type("x");
    EXPECT_EQ(user.session.text(6, 1, 25), "1) Balance Bank Statement");
}

TEST(Colours, AChangedColourIsSavedAndUsedAtTheNextStart)
{
    // Declared outside the block because it is what the second session gets from the first, which
    // has ended by then.
    std::string config;
    {
        Bookkeeper user;
        user.type("6");
        EXPECT_EQ(user.session.text(8, 12, 11), "NORMAL TEXT") << user.session.screenDump();
        user.press(Key::Down);
        // The label stands beside the block of its colour, and colour n is on row n + 1. Down
        // moves it from row 8, colour 7, to row 9, colour 8.
        EXPECT_EQ(user.session.text(9, 12, 11), "NORMAL TEXT") << user.session.screenDump();
        user.press(Key::Escape);
        EXPECT_EQ(user.session.text(12, 30, 19), "Save changes? (Y/N)");
        user.type("y");
        EXPECT_EQ(user.session.colours(6, 1).foreground, 8) << "in force at once";
        config = readFileBytes(user.session.directory() / "CONFIG.DAT");
    }
    EXPECT_EQ(config, "8\r\n15\r\n0\r\n");

    SessionOptions options;
    options.files.emplace_back("CONFIG.DAT", config);
    Bookkeeper again(options);
    // The first number saved is the normal text's colour, seen on the menu; the 15 of the second
    // line shows in the top row.
    EXPECT_EQ(again.session.colours(6, 1).foreground, 8);
    EXPECT_EQ(again.session.colours(1, 34).foreground, 15);
}

TEST(Colours, WithoutUtf8TheScreenShowsItsFallbackCharacters)
{
    SessionOptions options;
    options.environment["LANG"] = "C";
    Bookkeeper user(options);
    user.type("6");
    EXPECT_EQ(user.session.text(8, 11, 12), ">NORMAL TEXT") << user.session.screenDump();
    // The blocks are the stand-in curses gives a terminal without a block of its own.
    for (int row = 1; row <= 16; ++row)
        EXPECT_EQ(user.session.character(row, 25), U'#') << "row " << row;
    // Row 4 is PC colour 3, green 2 plus blue 1. Terminals count red as 1 and blue as 4, so the
    // same cyan is 2 + 4 = 6.
    EXPECT_EQ(user.session.colours(4, 25).foreground, 6) << "each block in its colour: PC cyan is the terminal's 6";
    // Covers all the output since the start, not just the screen as it stands. Without the cast, a
    // signed char above 7F would be negative and pass.
    for (char byte : user.session.received())
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "nothing but ASCII reaches the terminal";
}

} // namespace
