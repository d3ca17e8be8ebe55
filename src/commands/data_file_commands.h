#pragma once

#include "app/error_recovery.h"
#include "files/file_channel.h"

#include <optional>

// Menu key 4 (with SaveRecovery in force): lists the directory, asks for a file name and writes the data file under it,
// replacing any file of that name. A file this program loaded or saved under the name that has
// changed on disk since is replaced only when the user says so. A failed save leaves an earlier
// file of the name untouched, and the file in use as it was.
void runSaveData(AppState& state);

// Menu key 5 (with LoadRecovery in force): lists the directory, asks for a file name until it names a data file, and
// takes the date, the name and slots 1 to 64 from it, the totals recomputed from the items. The workspace changes only
// and the file in use only when the whole file has been read; a failed load leaves them as they were.
void runLoadData(AppState& state);

// A data file read whole: the file as it was while it was read, and whether a total it stored
// differed from its items by half a cent or more.
struct DataFileRead {
    FileIdentity identity;
    bool totalsRecomputed;
};

// Reads the named data file into the workspace given, as menu key 5 does, closes it and brings
// the totals up to date with the items read (recomputeStoredTotals); nothing, with the workspace
// untouched, when the signature is not right. Throws the Failure of a file that cannot be read
// whole.
std::optional<DataFileRead> readDataFileNamed(FileChannel& channel, const FileName& name, Workspace& into);

// What the main screen says after a load: "Loaded NAME.", or "Loaded NAME (its totals
// recomputed)." when the totals stored differed from their items.
std::string loadedOutcome(std::string_view name, bool totalsRecomputed);

// Whether a save or a report may replace the file the name leads to now (nothing: no file).
enum class Replacing {
    // A save: true at once when there is none, or it is the file last loaded or saved and
    // unchanged on disk; else the answer to the question whether to replace it ("NAME already
    // exists", or that it has changed since it was loaded).
    TheStoredFile,
    // A report, whichever file it is: true at once when there is none, else the answer to "NAME
    // already exists. Replace it? (Y/N)".
    AnyFile,
};
// Opens the named file for writing once the user has agreed to replace what the name leads to,
// as the kind of replacing asks, the file it replaces held locked from the check until it has
// been replaced: a file put in its place in between is asked about again. False when not to be
// replaced, nothing open.
bool openAgreedReplacement(AppState& state, const FileName& name, Replacing replacing,
                           FileChannel::Content content = FileChannel::Content::Codes);

// A question alone on a cleared screen, centred on row 12; keys typed before it do not answer it.
// Whether it was answered Y (N and Esc say no).
bool askOnClearedScreen(Console& console, std::string_view question);
inline constexpr int QuestionRow = 12;

// Reads the name of a file at a prompt that starts from the preset, shown selected, with Tab
// completing a name from the names in its directory: the preset itself when it is taken as it
// stands, else the file the name typed names (typedFileName). Nothing after Esc.
std::optional<FileName> readFileName(Console& console, std::string_view prompt, const FileName& preset);

// What a failed save and a failed load show.
extern const Recovery SaveRecovery;
extern const Recovery LoadRecovery;

// Writes a wide listing of the current directory from the print position, one row a line, and
// below it "and N more" for the names past the listing's bound.
void listDirectory(Console& console);
