/*
 * Carries out the save and load commands, and holds the name prompt, the directory listing and the
 * replace question that the report command shares in part. Both commands clear the screen, list
 * the directory and read a name, then pass the file through the one channel the AppState holds. A
 * save must get its channel from openAgreedReplacement before it writes. A load fills a copy of
 * the workspace. In both, the state learns of the file in use after the channel is closed.
 */
#include "commands/data_file_commands.h"

#include "app/status_line.h"
#include "files/directory_listing.h"
#include "files/file_name_completion.h"
#include "formats/data_file.h"
#include "numbers/rounding.h"

#include <string>
#include <vector>

namespace {

// The kind of failure is ignored: a failed save shows the same two lines whatever went wrong,
// while a load tells a missing file apart.
std::vector<RecoveryText> saveErrorTexts(FailureKind)
{
    return {{12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR"}, {14, 22, ReturnToMenuText}};
}

std::vector<RecoveryText> loadErrorTexts(FailureKind failure)
{
    if (failure == FailureKind::FileNotFound)
        return {{12, 27, "ERROR! FILE DOES NOT EXIST"}, {14, 22, ReturnToMenuText}};
    return {{12, 20, "ERROR! BAD FILE NAME OR OTHER LOAD ERROR"}, {14, 22, ReturnToMenuText}};
}

// The opening of both commands: a cleared screen, the directory listing and an empty row below
// it, ready for the file-name prompt.
void startFileCommand(Console& console)
{
    console.clearScreen();
    listDirectory(console);
    console.endLine();
}

// Whether the name leads, however it is spelt, to the file in use as this program last loaded or
// saved it.
bool namesFileInUse(const AppState& state, const FileName& name, const FileIdentity& now)
{
    const std::optional<DataFileInUse>& inUse = state.fileInUse();
    if (!inUse || !inUse->identity)
        return false;
    // The identity finds the file under another name. The two name tests find it when another file
    // has since taken its place, so that mayReplace can say it has changed instead of asking as
    // for an unrelated file.
    return now.isSameFileAs(*inUse->identity) || name == inUse->name || FileChannel::leadToOnePlace(name, inUse->name);
}

constexpr std::string_view SavePrompt = "Enter the name of the file you are about to SAVE. ";
constexpr std::string_view LoadPrompt = "Enter the name of the file you are about to LOAD. ";

std::string replaceQuestion(const FileName& name)
{
    return name.shown() + " already exists. Replace it? (Y/N)";
}

// The question alone on a cleared screen at row 12 from the column; keys typed before it do not
// answer it.
bool askAt(Console& console, int column, std::string_view question)
{
    console.clearScreen();
    console.writeLineAt(QuestionRow, column, question);
    console.dropTypedAhead();
    return console.confirm(YesNoQuestion);
}

bool mayReplace(AppState& state, const FileName& name, Replacing replacing, const std::optional<FileIdentity>& now)
{
    if (!now)
        return true;
    // A report asks about any existing file, even the one in use. Past this test the name leads to
    // the file in use and its identity is known, which the unchecked dereferences below rely on.
    if (replacing == Replacing::AnyFile || !namesFileInUse(state, name, *now))
        return askOnClearedScreen(state.console(), replaceQuestion(name));
    if (*now == *state.fileInUse()->identity)
        return true;
    // Rewritten since: another copy of the program, or another program, saved there.
    return askAt(state.console(), 20, "The file has changed since it was loaded. Replace it? (Y/N)");
}

} // namespace

bool openAgreedReplacement(AppState& state, const FileName& name, Replacing replacing, FileChannel::Content content)
{
    // Each pass looks at the file again, and the identity agreed to is the one openForReplacing is
    // given. If no file was there at the check but one appears before the opening, the opening
    // gives false and the next pass asks about the new file.
    for (;;) {
        const std::optional<FileIdentity> now = FileChannel::replaceableFile(name);
        if (!mayReplace(state, name, replacing, now))
            return false;
        if (state.channel().openForReplacing(name, now, content))
            return true;
    }
}

bool askOnClearedScreen(Console& console, std::string_view question)
{
    // Cut before centring, so the column is worked out from the text really shown. The view points
    // into the caller's string, which must last until the answer.
    const std::string_view shown = question.substr(0, static_cast<std::size_t>(LineColumns));
    return askAt(console, centredColumn(shown.size()), shown);
}

std::optional<FileName> readFileName(Console& console, std::string_view prompt, const FileName& preset)
{
    const NameSpelling fileNames = console.fileNames();
    const std::optional<std::string> typed =
        console.readLine(prompt, {preset.shown(),
                                  [fileNames](const std::string& text) { return completedFileName(text, fileNames); }});
    if (!typed)
        return std::nullopt;
    // An unchanged preset is returned as the FileName it was, not rebuilt from its shown text.
    // With no preset, even an empty answer goes on to typedFileName.
    if (!preset.empty() && *typed == preset.shown())
        return preset;
    return typedFileName(*typed, fileNames);
}

const Recovery SaveRecovery{saveErrorTexts};
const Recovery LoadRecovery{loadErrorTexts};

void listDirectory(Console& console)
{
    const DirectoryEntries entries = directoryEntries(console.fileNames());
    for (const std::string& row : wideListingRows(entries.listed, Screen::Columns))
        console.writeLine(row);
    if (entries.leftOut > 0)
        console.writeLine("and " + std::to_string(entries.leftOut) + " more");
}

void runSaveData(AppState& state)
{
    Console& console = state.console();
    startFileCommand(console);
    // The name of the file in use is the preset, so accepting the prompt as it stands saves under
    // the same name.
    const std::optional<FileName> name = readFileName(console, SavePrompt, state.fileInUseName());
    if (!name || !openAgreedReplacement(state, *name, Replacing::TheStoredFile))
        return;
    FileChannel& channel = state.channel();
    writeDataFile(channel, state.figures());
    // Closed before the save is recorded: a Failure thrown while writing or closing skips savedAs,
    // and the figures still count as unsaved.
    channel.close();
    // The printer's device name prints the data file: a copy on paper, nothing stored.
    if (name->bytes() == FileChannel::PrinterDevice) {
        state.tell(sentToPrinter("Data file", channel.lastReceipt()));
        return;
    }
    state.savedAs(*name);
    state.tell("Saved " + name->shown() + ".");
}

void runLoadData(AppState& state)
{
    Console& console = state.console();
    if (state.unsaved() && !askOnClearedScreen(console, "Your figures have not been saved. Load another file? (Y/N)"))
        return;
    startFileCommand(console);
    // A copy of the present figures, so what a data file does not hold stays as it is, and a read
    // that breaks off halfway spoils the copy alone.
    Workspace loaded = state.figures();
    // Goes round again just for a file that is not a data file. Esc leaves with the workspace as
    // it was, and a Failure leaves the command altogether.
    for (;;) {
        const std::optional<FileName> name = readFileName(console, LoadPrompt, {});
        if (!name)
            return;
        if (const std::optional<DataFileRead> read = readDataFileNamed(state.channel(), *name, loaded)) {
            state.tookLoadedFile(loaded, *name, read->identity);
            state.tell(loadedOutcome(name->shown(), read->totalsRecomputed));
            return;
        }
        console.writeLine("Invalid file! Enter another file name.");
    }
}

std::optional<DataFileRead> readDataFileNamed(FileChannel& channel, const FileName& name, Workspace& into)
{
    channel.openForReading(name);
    std::optional<DataFileRead> read;
    // The identity is taken while the channel is still open. The totals are recomputed in the same
    // step, so the caller never receives the stored ones.
    if (readDataFile(channel, into))
        read = DataFileRead{channel.identityRead(), recomputeStoredTotals(into.items)};
    channel.close();
    return read;
}

std::string loadedOutcome(std::string_view name, bool totalsRecomputed)
{
    return "Loaded " + std::string(name) + (totalsRecomputed ? " (its totals recomputed)." : ".");
}
