/*
 * Protects unsaved figures in two ways that share the list of places from placesFor.
 * saveUnsavedWork writes them at once, going from place to place until one takes them and
 * gathering a reason for each that does not. CrashCopyKeeper writes no file itself: it hands the
 * text and the same places to keepForACrash, and remembers what it last saw so that a call with
 * nothing changed ends after a few comparisons.
 */
#include "commands/emergency_save.h"

#include "codepage/readable_text.h"
#include "failure/failure.h"
#include "files/crash_copy.h"
#include "files/file_channel.h"
#include "files/os_failure.h"
#include "files/unnamed_file.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

constexpr const char* FallbackName = "TALLORANDIVEX.save";

// A directory that is not empty must end in a slash, since path() joins the two parts as they are.
// placesFor adds one where $HOME lacks it.
struct Place {
    std::string directory; // as shown on standard error: "" for the current directory
    std::string name;

    std::string directoryPath() const { return directory.empty() ? "." : directory; }
    std::string path() const { return directory + name; }
};

bool isCurrentDirectory(const std::string& directory)
{
    struct stat here {};
    struct stat there {};
    // Device and inode are compared, so a link to the current directory counts as the same. If
    // either cannot be examined the answer is no, and $HOME is still tried.
    return ::stat(".", &here) == 0 && ::stat(directory.c_str(), &there) == 0 && here.st_dev == there.st_dev &&
           here.st_ino == there.st_ino;
}

std::vector<Place> placesFor(const std::string& dataFileName)
{
    std::vector<Place> places{{"", emergencyFileName(dataFileName)}};
    // A data file without a usable name already gives the fallback, which would otherwise be tried
    // twice.
    if (places.front().name != FallbackName)
        places.push_back({"", FallbackName});
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && !isCurrentDirectory(home))
        places.push_back({std::string(home) + (std::string_view(home).back() == '/' ? "" : "/"), FallbackName});
    return places;
}

// Only the user can read the copy: wherever it lands, the data file it came from may have been
// kept from others by its own mode or its directory's.
constexpr unsigned CopyMode = 0600;

// The path the bytes were written under, in the place; nothing when every name there is taken.
std::optional<std::string> writeInPlace(const Place& place, const std::string& bytes)
{
    // The name is given after the bytes are written and finished, so a failure on the way leaves
    // no partial copy under it.
    UnnamedFile file(place.directoryPath(), CopyMode);
    file.write(bytes);
    file.finish();
    return file.linkAsFirstFree(place.path());
}

} // namespace

std::string emergencyFileName(const std::string& dataFileName)
{
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept. "work/JAN.DAT" gives
    // "JAN.DAT.save", and a name ending in a slash gives the fallback.
    const std::string lastPart = dataFileName.substr(dataFileName.find_last_of('/') + 1);
    if (lastPart.empty() || dataFileName == FileChannel::PrinterDevice)
        return FallbackName;
    return lastPart + ".save";
}

std::optional<std::string> saveUnsavedWork(const AppState& state)
{
    const std::optional<std::string> unsaved = state.unsavedText();
    if (!unsaved)
        return std::nullopt;
    const std::string& bytes = *unsaved;
    std::string reasons;
    for (const Place& place : placesFor(state.fileInUseName().bytes())) {
        std::string reason;
        try {
            if (std::optional<std::string> path = writeInPlace(place, bytes))
                return path;
            // No exception but no path either: the names tried here were all taken.
            reason = std::strerror(EEXIST);
        } catch (const std::system_error& error) {
            const bool gone = isRemovedDirectory(place.directoryPath());
            reason = gone ? std::string(RemovedDirectoryText) : std::strerror(error.code().value());
        }
        reasons += (reasons.empty() ? "" : "; ") + readableSystemName(place.path(), state.channel().fileNames()) +
                   ": " + reason;
    }
    throw Failure(FailureKind::General, reasons);
}

void CrashCopyKeeper::keepInStep(const AppState& state)
{
    const Workspace& figures = state.figures();
    const FileName& fileInUse = state.fileInUseName();
    // The first call finds seen_ empty and so goes on to the work below.
    if (seen_ && sameFigures(seen_->figures, figures) && seen_->fileInUse == fileInUse &&
        sameFigures(seen_->storedFigures, state.storedFigures()))
        return;
    const std::optional<std::string> unsaved = state.unsavedText();
    if (unsaved) {
        std::vector<CrashCopyPlace> places;
        for (const Place& place : placesFor(fileInUse.bytes()))
            places.push_back({place.path(), readableSystemName(place.path(), state.channel().fileNames())});
        keepForACrash(*unsaved, places);
    } else if (seen_ && seen_->copyKept) {
        keepNothingForACrash();
    }
    // Recorded last, so if anything above throws, the next call does the work again.
    seen_ = Seen{figures, fileInUse, state.storedFigures(), unsaved.has_value()};
}
