/*
 * Checks the load command by playing scripted keys through a menu session and comparing what the
 * workspace, the screen and the file in use hold afterwards. Keys are queued first and acted on
 * when run is called, so a test writes its files, queues the menu choice and the names, runs, and
 * then looks. The number that key and type return picks out, through screenAt, the screen as it
 * stood when that key was about to be read. Most tests start from the same saved figures, so a
 * refused or failed load shows as those figures left unchanged.
 */
#include "commands/menu_session.h"
#include "formats/delimited_line.h"
#include "support/file_bytes.h"
#include "support/plain_name.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The blank at the end belongs to the prompt: the expected rows append the typed name straight to
// it.
constexpr std::string_view LoadPrompt = "Enter the name of the file you are about to LOAD. ";
constexpr std::string_view InvalidFile = "Invalid file! Enter another file name.";

// Figures already in the workspace when a load starts; a load that fails must leave them.
Workspace earlierFigures()
{
    // The loop starts at slot 0, which a load must keep, and gives the totals 7.5 as well. That is
    // not the sum of their items, so a failed load that still recomputed totals would show up in
    // the comparison.
    Workspace workspace;
    workspace.statementDate = "01/01/24";
    workspace.accountName = "Earlier";
    workspace.colours = ColourSettings{14, 15, 1};
    for (int slot = 0; slot <= Slot::LastStored; ++slot)
        workspace.items[slot] = ItemSlot{"earlier", 7.5};
    return workspace;
}

// Compares what a data file carries, from slot 1 on. Slot 0 and the colours are not in the file,
// so tests that care about them check them separately.
void expectStoredFigures(const Workspace& workspace, const Workspace& expected)
{
    EXPECT_EQ(workspace.statementDate, expected.statementDate);
    EXPECT_EQ(workspace.accountName, expected.accountName);
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        EXPECT_EQ(workspace.items[slot], expected.items[slot]) << "slot " << slot;
}

class LoadDataTest : public ::testing::Test {
protected:
    // The figures are in place before savedAs is called. LoadQuestion below changes a figure with
    // no such call and gets a question before the prompt, which would swallow the keys that load
    // queues.
    void SetUp() override
    {
        session.workspace() = earlierFigures();
        session.state.savedAs(plainName("earlier.dat")); // stored: a load asks nothing first
    }

    // Queues 5 and then the name with Enter; nothing is loaded until the test calls run. Names
    // typed after a refusal need no second 5, because the prompt comes back by itself.
    std::size_t load(const std::string& name)
    {
        session.key(Key::character('5'));
        return session.type(name + "\r");
    }

    // Declared before the session, so it is made first and removed last, after the session is
    // gone.
    TemporaryDirectory directory;
    MenuSession session;
};

TEST_F(LoadDataTest, TakesEveryStoredFigureAndKeepsSlotZeroAndColours)
{
    writeFileBytes("figures.dat", dataFileText(sampleFigures()));
    load("figures.dat");
    session.run();

    expectStoredFigures(session.workspace(), sampleFigures());
    EXPECT_EQ(session.workspace().items[0], (ItemSlot{"earlier", 7.5}));
    EXPECT_EQ(session.workspace().colours, earlierFigures().colours);
    EXPECT_EQ(session.state.fileInUseName().shown(), "figures.dat");
    // Figures just loaded count as saved, so leaving or loading again has nothing to ask about.
    EXPECT_FALSE(session.state.unsaved());
    EXPECT_FALSE(session.state.channel().isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// The same fields laid out in other ways load the same values.
struct LayoutCase {
    // The content is held as a function, so it is built when the test runs and not when the suite
    // is registered.
    const char* name;
    std::string (*bytes)();
};

// GoogleTest finds this by argument type and prints the case's name in its messages; without it
// the struct would appear as raw bytes.
void PrintTo(const LayoutCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// The first five characters are KIF with its two quotes; the line end after them stays.
std::string unquotedSignature()
{
    std::string bytes = dataFileText(sampleFigures());
    return "KIF" + bytes.substr(5);
}

// The writer normally puts two pairs of text and amount on a line. Here each field has its own
// line, so the load passes only if the reader takes fields across line ends.
std::string oneFieldToALine()
{
    const Workspace figures = sampleFigures();
    std::string bytes = writeDelimitedLine({std::string("KIF")}) + writeDelimitedLine({figures.statementDate}) +
                        writeDelimitedLine({figures.accountName});
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        bytes += writeDelimitedLine({figures.items[slot].text}) + writeDelimitedLine({figures.items[slot].amount});
    return bytes;
}

// What follows the last stored amount must not matter, even a line with a stray quote that is no
// proper field.
std::string moreThan35Lines()
{
    return dataFileText(sampleFigures()) + "\"extra\",1,\"more\",2\r\nnot a field \" at all\r\n";
}

// A file edited elsewhere, its lines ended by line feeds alone.
std::string lineFeedsAlone()
{
    return withLineFeeds(dataFileText(sampleFigures()));
}

class LoadLayoutTest : public LoadDataTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LoadLayoutTest, LoadsTheSameFigures)
{
    writeFileBytes("layout.dat", GetParam().bytes());
    load("layout.dat");
    session.run();

    expectStoredFigures(session.workspace(), sampleFigures());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// GoogleTest builds the test names from the returned text, so each case name must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, LoadLayoutTest,
                         ::testing::Values(LayoutCase{"UnquotedSignature", unquotedSignature},
                                           LayoutCase{"OneFieldToALine", oneFieldToALine},
                                           LayoutCase{"MoreThan35Lines", moreThan35Lines},
                                           LayoutCase{"LineFeedsAlone", lineFeedsAlone}),
                         [](const auto& test) { return std::string(test.param.name); });

// Skipping 7 characters drops the quoted signature (5) and its CR LF (2), so both bad files are
// complete apart from the signature. It must match in case and in length: neither kif nor KIFX
// passes.
TEST_F(LoadDataTest, RefusesAWrongSignatureAndAsksAgainBelowIt)
{
    const std::string body = dataFileText(sampleFigures()).substr(7);
    writeFileBytes("lower.dat", "\"kif\"\r\n" + body);
    writeFileBytes("extra.dat", "\"KIFX\"\r\n" + body);
    writeFileBytes("good.dat", dataFileText(sampleFigures()));
    load("lower.dat");
    session.type("extra.dat\r");
    // This is the Enter after good.dat, so the screen taken at it still shows both refusals and
    // the third prompt with its name typed but not yet acted on.
    const std::size_t lastKey = session.type("good.dat\r");
    session.run();

    const Screen& asked = session.screenAt(lastKey);
    // The listing is in name order, not in the order of writing, with 11 columns to a name here:
    // extra.dat and two blanks, good.dat and three.
    EXPECT_EQ(trimmedRow(asked, 1), "extra.dat  good.dat   lower.dat");
    EXPECT_EQ(trimmedRow(asked, 2), "");
    EXPECT_EQ(trimmedRow(asked, 3), std::string(LoadPrompt) + "lower.dat");
    EXPECT_EQ(trimmedRow(asked, 4), InvalidFile);
    EXPECT_EQ(trimmedRow(asked, 5), std::string(LoadPrompt) + "extra.dat");
    EXPECT_EQ(trimmedRow(asked, 6), InvalidFile);
    EXPECT_EQ(trimmedRow(asked, 7), std::string(LoadPrompt) + "good.dat");
    expectStoredFigures(session.workspace(), sampleFigures());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// The refusal asks again, while the missing file ends in a load error that x dismisses. Neither
// name may become the file in use.
TEST_F(LoadDataTest, AWrongSignatureTouchesNeitherTheFiguresNorTheFileInUse)
{
    writeFileBytes("lower.dat", "\"kif\"\r\n" + dataFileText(sampleFigures()).substr(7));
    load("lower.dat");
    session.type("missing.dat\r");
    session.key(Key::character('x'));
    session.run();

    expectStoredFigures(session.workspace(), earlierFigures());
    EXPECT_EQ(session.state.fileInUseName().shown(), "earlier.dat");
    EXPECT_FALSE(session.state.unsaved());
}

// A file that cannot be read to its end changes nothing, the file in use included.
struct BrokenFileCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const BrokenFileCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// 987.25 is a marker that a double holds exactly, so it is written as those six characters and can
// be found in the text. 1E400 is beyond the largest double, about 1.8E308. If the marker were not
// found, replace would throw.
std::string withOverflowInSlot(int slot)
{
    Workspace figures = sampleFigures();
    figures.items[slot].amount = 987.25;
    std::string bytes = dataFileText(figures);
    return bytes.replace(bytes.find("987.25"), 6, "1E400");
}

// Ends right after the comma before the last amount.
std::string withoutLastField()
{
    std::string bytes = dataFileText(sampleFigures());
    return bytes.substr(0, bytes.rfind(',') + 1);
}

// The sample figures with the line of the date and the name replaced.
std::string withSecondAndThirdLines(const std::string& lines)
{
    // Each pass steps over one CR LF: the first finds it at 5 and moves to 7, the start of the
    // date, and the third reaches line four. The new lines must bring their own line ends.
    const std::string bytes = dataFileText(sampleFigures());
    std::size_t fourthLine = 0;
    for (int line = 0; line < 3; ++line)
        fourthLine = bytes.find("\r\n", fourthLine) + 2;
    return "\"KIF\"\r\n" + lines + bytes.substr(fourthLine);
}

// The date "x" and a million double quotes, unquoted: saved, every quote would double and the
// file would be too large to load.
std::string withAMillionQuotesInTheDate()
{
    return withSecondAndThirdLines("x" + std::string(1'000'000, '"') + "\r\n\"Other\"\r\n");
}

std::string withANameOverTheTextBound()
{
    // One character more than the 1024 that TextsAtTheBoundLoadSaveAndLoadAgain loads.
    return withSecondAndThirdLines("\"12/31/24\"\r\n\"" + std::string(1025, 'n') + "\"\r\n");
}

class BrokenFileTest : public LoadDataTest, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenFileTest, LeavesTheWorkspaceAsItWasAndReportsALoadError)
{
    writeFileBytes("broken.dat", GetParam().bytes);
    load("broken.dat");
    // The error waits for a key, and the screen taken at that key is the one showing the message.
    const std::size_t dismiss = session.key(Key::character('x'));
    session.run();

    EXPECT_EQ(trimmedRow(session.screenAt(dismiss), 12),
              std::string(19, ' ') + "ERROR! BAD FILE NAME OR OTHER LOAD ERROR");
    expectStoredFigures(session.workspace(), earlierFigures());
    EXPECT_EQ(session.workspace().items[0], earlierFigures().items[0]);
    EXPECT_EQ(session.state.fileInUseName().shown(), "earlier.dat");
    EXPECT_FALSE(session.state.unsaved()) << "a failed load stores nothing";
    EXPECT_FALSE(session.state.channel().isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

INSTANTIATE_TEST_SUITE_P(UnreadableFiles, BrokenFileTest,
                         ::testing::Values(BrokenFileCase{"OnlyLinesOneToThree",
                                                          "\"KIF\"\r\n\"12/31/24\"\r\n\"Other\"\r\n"},
                                           BrokenFileCase{"NumberTooLargeForADouble", withOverflowInSlot(30)},
                                           BrokenFileCase{"EndsBeforeTheLastField", withoutLastField()},
                                           BrokenFileCase{"AMillionQuotesInTheDate", withAMillionQuotesInTheDate()},
                                           BrokenFileCase{"ANameOverTheTextBound", withANameOverTheTextBound()}),
                         [](const auto& test) { return std::string(test.param.name); });

// Texts at the bound, made all of double quotes that the writer doubles, still save into a
// file that loads.
TEST_F(LoadDataTest, TextsAtTheBoundLoadSaveAndLoadAgain)
{
    // With each quote doubled and a pair around the text, 1024 quotes take 2050 bytes in the file,
    // for the date, the name and each stored slot. This is why the size is checked against the
    // read limit before loading again.
    Workspace stored = sampleFigures();
    const std::string quotes(1024, '"');
    stored.statementDate = stored.accountName = quotes;
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        stored.items[slot].text = quotes;
    writeFileBytes("quotes.dat", dataFileText(stored));
    load("quotes.dat");
    // Queued behind the load in the same run, so 4 saves the figures just loaded under a second
    // name.
    session.key(Key::character('4'));
    session.type("again.dat\r");
    session.workspace() = earlierFigures();
    session.run();
    ASSERT_LE(readFileBytes("again.dat").size(), FileChannel::ReadLimit);
    load("again.dat");
    session.run();

    expectStoredFigures(session.workspace(), stored);
}

// A file whose stored totals disagree with its items, as another program or a hand may leave
// one: the load recomputes all three, says so, and the main screen judges the items.
TEST_F(LoadDataTest, RecomputesStaleTotalsAndSaysSo)
{
    // The four deposits of 25 make 100, not 999; the outstanding total is left unset against an
    // item of 40; and 600 less 40 is 560, not 1499. The statement side gives 500 + 100 - 40 = 560
    // too, so the two sides agree.
    Workspace stored;
    stored.items[Slot::StatementBalance].amount = 500;
    for (int slot = Slot::UncreditedDeposits.first; slot <= Slot::UncreditedDeposits.last; ++slot)
        stored.items[slot].amount = 25;
    stored.items[Slot::TotalDeposits].amount = 999;
    stored.items[Slot::OutstandingItems.first].amount = 40;
    stored.items[Slot::CheckbookBalance].amount = 600;
    stored.items[Slot::CheckbookDeductions.first].amount = 40;
    stored.items[Slot::AdjustedCheckbookBalance].amount = 1499;
    writeFileBytes("totals.dat", dataFileText(stored));
    load("totals.dat");
    session.run();

    const ItemTable& items = session.workspace().items;
    EXPECT_EQ(items[Slot::TotalDeposits].amount, 100);
    EXPECT_EQ(items[Slot::TotalOutstanding].amount, 40);
    EXPECT_EQ(items[Slot::AdjustedCheckbookBalance].amount, 560);
    const Screen& screen = session.screen();
    EXPECT_EQ(screenText(screen, 20, 40, 9), "   560.00");
    EXPECT_EQ(screenText(screen, 21, 40, 9), "   560.00");
    EXPECT_EQ(screenText(screen, 21, 53, 11), "in balance.");
    EXPECT_EQ(trimmedRow(screen, 24), "Loaded totals.dat (its totals recomputed)." + std::string(31, ' ') + "F1 Help");
    // The recomputed totals differ from those in the file, yet the figures still count as saved.
    EXPECT_FALSE(session.state.unsaved());
}

// Total deposits stored against deposits of 0.10 and 0.20, whose sum is 0.30000000000000004: a
// difference in the last binary digits keeps the stored figure, one below half a cent is
// mended without a word, and from half a cent on the status line says so.
struct StoredTotalCase {
    const char* name;
    const char* storedText;
    double loaded;
    const char* status;
};

void PrintTo(const StoredTotalCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class LoadedTotalTest : public LoadDataTest, public ::testing::WithParamInterface<StoredTotalCase> {};

TEST_P(LoadedTotalTest, IsRecomputedWhenItIsNotTheSumOfItsItems)
{
    // The total is edited in the file's text so that each case sets its exact decimal form. The
    // searched lines hold the second, third and fourth deposits and then the total, the last 0.
    // The assertion stops the test if the writer's layout no longer matches.
    const StoredTotalCase& c = GetParam();
    Workspace stored;
    stored.items[Slot::UncreditedDeposits.first].amount = 0.1;
    stored.items[Slot::UncreditedDeposits.first + 1].amount = 0.2;
    std::string bytes = dataFileText(stored);
    const std::string line6 = "\"\",.2,\"\",0\r\n\"\",0,\"\",0\r\n";
    const std::size_t at = bytes.find(line6);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, line6.size(), "\"\",.2,\"\",0\r\n\"\",0,\"\"," + std::string(c.storedText) + "\r\n");
    writeFileBytes("deposits.dat", bytes);
    load("deposits.dat");
    session.run();

    // The comparison is exact on purpose: 0.3 and 0.1 + 0.2 are different doubles, which tells a
    // stored total that was kept from one that was recomputed.
    EXPECT_EQ(session.workspace().items[Slot::TotalDeposits].amount, c.loaded);
    EXPECT_EQ(trimmedRow(session.screen(), 24).substr(0, 40), c.status);
}

// The status texts are cut to 40 characters to match the test's substr, so the longer message ends
// in mid-word.
INSTANTIATE_TEST_SUITE_P(
    Differences, LoadedTotalTest,
    ::testing::Values(StoredTotalCase{"LastBinaryDigits", ".3", 0.3, "Loaded deposits.dat.                    "},
                      StoredTotalCase{"BelowHalfACent", ".304", 0.1 + 0.2, "Loaded deposits.dat.                    "},
                      StoredTotalCase{"HalfACent", ".305", 0.1 + 0.2, "Loaded deposits.dat (its totals recomput"},
                      StoredTotalCase{"Stale", "0", 0.1 + 0.2, "Loaded deposits.dat (its totals recomput"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoadDataTest, TextsKeepEveryByteAndReachTheScreenCellsAsCodes)
{
    // Appending one char at a time keeps the zero byte, which a C string would end at. Tab, CR and
    // LF inside the quoted name must not end the field or the line.
    std::string name = "A";
    for (int code : {0, 1, 7, 9, 10, 13, 27, 127, 128, 176, 255})
        name += static_cast<char>(code);
    Workspace stored;
    stored.accountName = name;
    writeFileBytes("bytes.dat", dataFileText(stored));
    load("bytes.dat");
    session.run();
    ASSERT_EQ(session.workspace().accountName, name);

    session.console.placeCursor(5, 1);
    session.console.write(session.workspace().accountName);
    // Each byte must fill one cell, control codes included, or the later cells would be out of
    // step. The cast matters where char is signed: 255 would otherwise compare as -1.
    for (std::size_t index = 0; index < name.size(); ++index)
        EXPECT_EQ(session.screen().readCell(5, static_cast<int>(index) + 1), static_cast<unsigned char>(name[index]));
}

} // namespace

namespace {

// Load with figures not saved asks first; N and Esc keep them and read nothing.
TEST(LoadQuestion, ComesBeforeAnythingIsReadWhenTheFiguresAreNotSaved)
{
    // Each answer gets a fresh directory and session, without the fixture, whose savedAs call
    // would keep the question away. The file name is typed after n and Esc too, and the amount
    // must still be 5.
    for (const Key answer : {Key::character('n'), Key::Esc, Key::character('y')}) {
        TemporaryDirectory directory;
        writeFileBytes("other.dat", dataFileText(sampleFigures()));
        MenuSession session;
        session.workspace().items[1].amount = 5;
        session.key(Key::character('5'));
        const std::size_t asked = session.key(answer);
        session.type("other.dat\r");
        session.run();
        EXPECT_EQ(trimmedRow(session.screenAt(asked), 12),
                  std::string(11, ' ') + "Your figures have not been saved. Load another file? (Y/N)");
        EXPECT_EQ(session.workspace().items[1].amount,
                  answer == Key::character('y') ? sampleFigures().items[1].amount : 5);
    }
}

} // namespace
