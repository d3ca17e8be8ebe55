/*
 * Drives the menu's save command with typed keys and checks the bytes of the data file, what a
 * load brings back, and when saving over a changed file asks first. Keys and text are given to a
 * MenuSession, run() plays them, and the state, workspace and recorded screens are read
 * afterwards. A session keeps its state from one run to the next, so a test can load, change the
 * workspace directly and then save. Bare file names lead into a TemporaryDirectory, which the
 * sessions and the tests' own reads and writes share.
 */
#include "commands/menu_session.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

namespace {

std::string fileLine(const std::string& bytes, int number)
{
    std::size_t start = 0;
    for (int line = 1; line < number; ++line)
        start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

class SaveDataTest : public ::testing::Test {
protected:
    // Gives no key after the Enter that ends the name, so it suits only a save that asks nothing,
    // such as one to a new name.
    void save(const std::string& name)
    {
        session.key(Key::character('4'));
        session.type(name + "\r");
        session.run();
    }

    // Declared before the session, so it is made first and destroyed last: the session never
    // outlives the directory it saves into.
    TemporaryDirectory directory;
    MenuSession session;
};

TEST_F(SaveDataTest, FreshWorkspaceGivesThe367ByteFile)
{
    save("fresh.dat");

    // The first three lines take 7 + 4 + 4 = 15 bytes. Each of the 32 slot lines takes 11 with its
    // CR LF, so the whole is 15 + 352 = 367.
    std::string expected = "\"KIF\"\r\n\"\"\r\n\"\"\r\n";
    for (int line = 4; line <= 35; ++line)
        expected += "\"\",0,\"\",0\r\n";
    EXPECT_EQ(readFileBytes("fresh.dat"), expected);
    EXPECT_EQ(expected.size(), 367U);
    // A finished save makes the new name the file in use, leaves the channel closed and returns to
    // the main menu.
    EXPECT_EQ(session.state.fileInUseName().shown(), "fresh.dat");
    EXPECT_FALSE(session.state.channel().isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

TEST_F(SaveDataTest, LineFourHoldsSlotsOneAndTwo)
{
    session.workspace().items[1].amount = 500;
    session.workspace().items[2].amount = 100;
    save("amounts.dat");

    EXPECT_EQ(fileLine(readFileBytes("amounts.dat"), 4), "\"\",500,\"\",100");
}

TEST_F(SaveDataTest, SlotsStandTwoToALineInSlotOrder)
{
    session.workspace() = sampleFigures();
    // The totals go out as they stand, whatever their items.
    session.workspace().items[Slot::TotalOutstanding].amount = -0.75;
    session.workspace().items[Slot::AdjustedCheckbookBalance].amount = 0.5;
    save("figures.dat");

    const std::string bytes = readFileBytes("figures.dat");
    EXPECT_EQ(fileLine(bytes, 2), "\"03/31/24\"");
    // A quote inside a text is doubled, while a comma needs only the quotes around the text.
    EXPECT_EQ(fileLine(bytes, 3), "\"Smith, \"\"Jo\"\" Ann\"");
    EXPECT_EQ(fileLine(bytes, 5), "\"item 3, with comma\",-1696.97,\"item 4\",-1595.96");
    // Amounts below one have no zero before the point, and a very large one gets an exponent with
    // D: 0.5 is .5 and 1.5e20 is 1.5D+20.
    EXPECT_EQ(fileLine(bytes, 28), "\"item 49\",.3333333333333333,\"item 50\",-.75");
    EXPECT_EQ(fileLine(bytes, 29), "\"item 51, with comma\",3151.51,\"item 52\",1.5D+20");
    EXPECT_EQ(fileLine(bytes, 35), "\"item 63, with comma\",4363.63,\"item 64\",.5");
    // The last slot line ends in CR LF too, and nothing comes after it.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(fileLine(bytes, 36), "");
}

TEST_F(SaveDataTest, ReplacesAnExistingFileWholeAndMarksTheFiguresStored)
{
    // The old file is longer than the new one, so a save that wrote over its start without cutting
    // the rest would fail the size check. The y after the Enter agrees to the replacement.
    writeFileBytes("old.dat", std::string(2000, 'x'));
    session.workspace().accountName = "Checking";
    session.key(Key::character('4'));
    session.type("old.dat\ry");
    session.run();

    const std::string bytes = readFileBytes("old.dat");
    // The 367 bytes of an empty workspace and the 8 letters of Checking, the only text set.
    EXPECT_EQ(bytes.size(), 367U + 8U);
    EXPECT_EQ(fileLine(bytes, 3), "\"Checking\"");
    EXPECT_FALSE(session.state.unsaved());
}

TEST_F(SaveDataTest, SaveAndLoadBringBackEverySlot)
{
    // Changes the figures between the two commands, as the worksheets would.
    MenuSession changing({{'c', "", "", [](AppState& state) {
                               state.figures().statementDate = "changed";
                               state.figures().accountName = "changed";
                               for (int slot = 0; slot <= Slot::LastStored; ++slot)
                                   state.figures().items[slot] = ItemSlot{"changed", -1};
                           }}});
    // Kept apart from the session, whose own workspace is overwritten before the comparison.
    const Workspace figures = sampleFigures();
    changing.workspace() = figures;
    changing.key(Key::character('4'));
    changing.type("figures.dat\r");
    changing.key(Key::character('c'));
    changing.key(Key::character('5'));
    changing.type("yfigures.dat\r"); // Y: the changed figures are not saved
    changing.run();

    const Workspace& loaded = changing.workspace();
    EXPECT_EQ(loaded.statementDate, figures.statementDate);
    EXPECT_EQ(loaded.accountName, figures.accountName);
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        EXPECT_EQ(loaded.items[slot], figures.items[slot]) << "slot " << slot;
    // Slot 0 is neither saved nor loaded, so it still holds what c put there.
    EXPECT_EQ(loaded.items[0], (ItemSlot{"changed", -1}));
    EXPECT_FALSE(changing.state.unsaved());
    EXPECT_TRUE(showsMainMenu(changing.screen()));
}

// Two deposits of the largest double make an infinite total; what the save writes, the load reads.
TEST_F(SaveDataTest, ExtremeAmountsAndTotalsLoadBack)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    ItemTable& items = session.workspace().items;
    items[2].amount = Largest;
    items[3].amount = Largest;
    // This sum overflows to infinity. Infinity less itself, below, is NaN, which has no digits to
    // write either.
    items[6].amount = items[2].amount + items[3].amount;
    items[50].amount = -Infinity;
    items[64].amount = Infinity - Infinity;
    save("extreme.dat");

    // Read straight from the file into a fresh Workspace, so no figure left in the session can
    // stand in for a loaded one. An infinity comes back as the largest double with its sign kept,
    // and NaN as 0.
    std::ifstream file("extreme.dat", std::ios::binary);
    Workspace loaded;
    ASSERT_TRUE(readDataFile(file, loaded));
    EXPECT_EQ(loaded.items[2].amount, Largest);
    EXPECT_EQ(loaded.items[3].amount, Largest);
    EXPECT_EQ(loaded.items[6].amount, Largest);
    EXPECT_EQ(loaded.items[50].amount, -Largest);
    EXPECT_EQ(loaded.items[64].amount, 0);
}

constexpr std::string_view ChangedFileQuestion = "The file has changed since it was loaded. Replace it? (Y/N)";

// Two copies of the program have loaded one data file; the first has saved its change since.
class TwoCopiesOnOneFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both copies have to load before the first one saves, or the second would already know
        // the newer file. The first's save needs no answer, since the file is still as that copy
        // loaded it.
        writeFileBytes("a.kif", dataFileText(sampleFigures()));
        for (MenuSession* copy : {&first, &second}) {
            copy->key(Key::character('5'));
            copy->type("a.kif\r");
            copy->run();
        }
        first.workspace().items[1].amount = 111;
        first.key(Key::character('4'));
        first.type("a.kif\r");
        first.run();
        firstSaved = readFileBytes("a.kif");
        // Makes the second copy's figures differ both from those it loaded and from those the
        // first saved.
        second.workspace().items[51].text = "second's";
    }

    // The second copy saves a.kif, spelt as given, and answers the question, if it is asked, with
    // the key; the number of the key, for screenAt.
    std::size_t secondSaves(Key answer, const std::string& name = "a.kif")
    {
        second.key(Key::character('4'));
        second.type(name + "\r");
        // The number lets screenAt give the screen as this key met it, with the question still
        // showing, after run() has played on past it.
        const std::size_t answered = second.key(answer);
        second.run();
        return answered;
    }

    TemporaryDirectory directory;
    MenuSession first;
    MenuSession second;
    // The bytes of a.kif after the first copy's save. Tests where the second copy must not write
    // compare the file with them.
    std::string firstSaved;
};

TEST_F(TwoCopiesOnOneFile, NoKeepsTheOtherCopysFigures)
{
    const std::size_t answered = secondSaves(Key::character('N'));

    EXPECT_EQ(screenText(second.screenAt(answered), 12, 20, static_cast<int>(ChangedFileQuestion.size())),
              ChangedFileQuestion);
    EXPECT_EQ(readFileBytes("a.kif"), firstSaved);
    // A refused save must leave no other file behind in the directory.
    EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{"a.kif"});
    EXPECT_TRUE(second.state.unsaved()) << "nothing was saved";
    EXPECT_TRUE(showsMainMenu(second.screen()));
}

// The file is the one the name leads to, however it is spelt.
TEST_F(TwoCopiesOnOneFile, AnotherSpellingOfTheNameIsAskedAbout)
{
    // One session goes through both spellings, so the N to the first must not make it take the
    // changed file as known, or the second would not be asked about.
    for (const std::string& spelling : {std::string("./a.kif"), (directory.path() / "a.kif").string()}) {
        const std::size_t answered = secondSaves(Key::character('N'), spelling);

        EXPECT_EQ(screenText(second.screenAt(answered), 12, 20, static_cast<int>(ChangedFileQuestion.size())),
                  ChangedFileQuestion)
            << spelling;
        EXPECT_EQ(readFileBytes("a.kif"), firstSaved) << spelling;
    }
}

// A file loaded through a symbolic link is the file the link leads to.
TEST(AFileLoadedThroughALink, IsAskedAboutUnderItsOwnName)
{
    TemporaryDirectory directory;
    writeFileBytes("a.kif", dataFileText(sampleFigures()));
    // The link's target is relative and leads to a.kif beside it. Going by the typed names alone,
    // link.kif and a.kif would be two different files.
    std::filesystem::create_symlink("a.kif", "link.kif");
    MenuSession throughLink;
    throughLink.key(Key::character('5'));
    throughLink.type("link.kif\r");
    throughLink.run();
    MenuSession other;
    other.key(Key::character('5'));
    other.type("a.kif\r");
    other.run();
    other.workspace().items[1].amount = 111;
    other.key(Key::character('4'));
    other.type("a.kif\r");
    other.run();
    const std::string otherSaved = readFileBytes("a.kif");

    throughLink.key(Key::character('4'));
    throughLink.type("a.kif\r");
    const std::size_t answered = throughLink.key(Key::character('N'));
    throughLink.run();

    EXPECT_EQ(screenText(throughLink.screenAt(answered), 12, 20, static_cast<int>(ChangedFileQuestion.size())),
              ChangedFileQuestion);
    EXPECT_EQ(readFileBytes("a.kif"), otherSaved);
}

TEST_F(TwoCopiesOnOneFile, YesReplacesTheFile)
{
    secondSaves(Key::character('Y'));

    // The file becomes the second copy's figures whole; nothing is merged from what the first
    // saved.
    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(second.workspace()));
    EXPECT_FALSE(second.state.unsaved());
    EXPECT_TRUE(showsMainMenu(second.screen()));
}

// The copy that saved last knows the file as it left it: saving again asks nothing, and neither
// does a save under another name.
TEST_F(TwoCopiesOnOneFile, AFileUnchangedSinceThisCopySavedItIsReplacedWithoutAQuestion)
{
    // No answer key follows the name, so the new amount reaches the file only if the save asks
    // nothing.
    first.workspace().items[2].amount = 222;
    first.key(Key::character('4'));
    first.type("a.kif\r");
    first.run();
    EXPECT_EQ(readFileBytes("a.kif"), dataFileText(first.workspace()));

    // The second copy's knowledge of a.kif is out of date, which must not matter to a save under
    // another name.
    second.key(Key::character('4'));
    second.type("b.kif\r");
    second.run();
    EXPECT_EQ(readFileBytes("b.kif"), dataFileText(second.workspace()));
}

// A change in place, which keeps the inode, is seen from the size or the modification time.
TEST_F(TwoCopiesOnOneFile, AFileRewrittenInPlaceIsAskedAbout)
{
    // The lambdas capture nothing, so they convert to a plain function pointer.
    struct Change {
        const char* name;
        void (*apply)();
    };
    const Change changes[] = {
        {"longer", [] { std::ofstream("a.kif", std::ios::binary | std::ios::app) << "x"; }},
        {"touched",
         [] {
             // Size and contents stay the same here, so only the modification time gives the
             // change away.
             std::filesystem::last_write_time("a.kif",
                                              std::filesystem::last_write_time("a.kif") + std::chrono::seconds(5));
         }},
    };
    for (const Change& change : changes) {
        first.key(Key::character('4'));
        first.type("a.kif\r");
        first.run();
        change.apply();
        // Read after the change, so the later comparison shows that N left the altered file alone.
        const std::string before = readFileBytes("a.kif");
        first.key(Key::character('4'));
        first.type("a.kif\r");
        const std::size_t answered = first.key(Key::character('N'));
        first.run();
        EXPECT_EQ(screenText(first.screenAt(answered), 12, 20, static_cast<int>(ChangedFileQuestion.size())),
                  ChangedFileQuestion)
            << change.name;
        EXPECT_EQ(readFileBytes("a.kif"), before) << change.name;
    }
}

} // namespace

namespace {

// A name of 5,000 characters pasted at the save prompt: the prompt's row shows its end, nothing
// else of the screen changes, and the error screen of the save shortens the name in its middle
// so that the reason stays in view.
TEST(LongNamePaste, ShowsItsEndAtThePromptAndTheReasonOnTheErrorScreen)
{
    TemporaryDirectory directory;
    MenuSession session;
    session.key(Key::character('4'));
    session.key(Key::PasteStart);
    // Far longer than the 255 bytes Linux file systems commonly allow for a name, so the system
    // itself refuses the save.
    session.type(std::string(5000, 'n'));
    session.key(Key::PasteEnd);
    const std::size_t entered = session.key(Key::Enter);
    session.run();

    const Screen& prompt = session.screenAt(entered);
    const std::string_view promptText = "Enter the name of the file you are about to SAVE. ";
    // The prompt takes 50 columns and the last column stays blank, which leaves Screen::Columns -
    // 51 for the name.
    EXPECT_EQ(prompt.rowText(2),
              std::string(promptText) + std::string(Screen::Columns - promptText.size() - 1, 'n') + " ");
    for (int row = 3; row <= Screen::Rows; ++row)
        EXPECT_EQ(trimmedRow(prompt, row), "") << "row " << row;

    const Screen& error = session.screen();
    EXPECT_EQ(trimmedRow(error, 12), std::string(19, ' ') + "ERROR! BAD FILE NAME OR OTHER SAVE ERROR");
    const std::string reason = reasonLine(error);
    // Both ends of the name and the system's whole message must fit on one row, so the dots take
    // the place of the middle.
    EXPECT_LE(reason.size(), 80U);
    EXPECT_TRUE(reason.starts_with("nnnn")) << reason;
    EXPECT_NE(reason.find("n...n"), std::string::npos) << reason;
    EXPECT_TRUE(reason.ends_with("n: File name too long")) << reason;
    // The search is for a small n, which the capitals of the error message do not match; one found
    // here would be a piece of the name outside its row.
    for (int row = 1; row <= Screen::Rows; ++row) {
        if (row != ReasonRow) {
            EXPECT_EQ(trimmedRow(error, row).find('n'), std::string::npos) << "row " << row;
        }
    }
}

} // namespace
