/*
 * Holds the steps that session tests share, from building the options to reaching a worksheet with
 * unsaved work. The steps build on each other: typeUnsavedWork opens the worksheet, which first
 * waits for the main menu. Screen texts are awaited, not read once, as the program draws in its
 * own time.
 */
#include "e2e/session_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace e2e {

SessionOptions startingWith(const std::string& name, const std::string& bytes)
{
    SessionOptions options;
    options.arguments = {name};
    options.files.emplace_back(name, bytes);
    return options;
}

void waitIdle(TerminalSession& session)
{
    ASSERT_TRUE(session.waitForIdle()) << session.screenDump();
}

void typeAndWait(TerminalSession& session, std::string_view keys)
{
    session.type(keys);
    waitIdle(session);
}

void startAtMainMenu(TerminalSession& session)
{
    // The title comes first, since a program that has drawn nothing yet could also seem idle.
    ASSERT_TRUE(session.waitForText(1, 34, "TALLORANDIVEX")) << session.screenDump();
    waitIdle(session);
}

void expectMainMenuAnswers(TerminalSession& session)
{
    session.type("7");
    EXPECT_TRUE(session.waitForText(12, 22, QuitPrompt)) << "the main menu does not answer\n" << session.screenDump();
}

void openBankWorksheet(TerminalSession& session)
{
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    session.type("1");
    ASSERT_NO_FATAL_FAILURE(waitIdle(session));
    session.type("12/31\rJo\ry");
    ASSERT_TRUE(session.waitForText(2, 1, WorksheetPrompt)) << session.screenDump();
    waitIdle(session);
}

void typeUnsavedWork(TerminalSession& session, std::string_view balance)
{
    ASSERT_NO_FATAL_FAILURE(openBankWorksheet(session));
    session.type("e1\r" + std::string(balance) + "\r");
    // Pads on the left to nine characters: 1234.56 has seven and gets two blanks. The min keeps
    // the unsigned subtraction from wrapping for a longer balance.
    const std::string shown = std::string(9 - std::min<std::size_t>(balance.size(), 9), ' ') + std::string(balance);
    ASSERT_TRUE(session.waitForText(3, 38, shown)) << session.screenDump();
    waitIdle(session);
}

std::string statusRow(std::string_view text)
{
    std::string row(text);
    // 73 columns and the seven of the help key fill the 80; a longer text is cut.
    row.resize(73, ' ');
    return row + "F1 Help";
}

} // namespace e2e
