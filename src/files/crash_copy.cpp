#include "files/crash_copy.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ReadyCopy {
    std::string text;
    std::vector<CrashCopyPlace> places;
};

// Two copies: one is filled while the handler may read the other, then they change places, so
// the handler only ever reads a copy whole.
ReadyCopy copies[2];
constexpr int NoCopy = -1;
std::atomic<int> readyCopy{NoCopy};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads it");

// What the handler did, for tellOfCrashCopy.
std::atomic<bool> written{false};
std::atomic<bool> tried{false};
std::atomic<bool> told{false};
const CrashCopyPlace* writtenPlace = nullptr;
int writtenSuffix = 0;
constexpr int MostSuffixes = 99;

constexpr std::size_t MostPathBytes = 4096;
char pathBuffer[MostPathBytes + 4];

// Whether every byte went out.
bool writeAll(int descriptor, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(descriptor, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// The suffix ".N", for N from 1 to 99, in the buffer given; empty for 0.
std::string_view suffixText(int suffix, char (&digits)[4]) noexcept
{
    if (suffix == 0)
        return {};
    std::size_t length = 0;
    digits[length++] = '.';
    if (suffix >= 10)
        digits[length++] = static_cast<char>('0' + suffix / 10);
    digits[length++] = static_cast<char>('0' + suffix % 10);
    return {digits, length};
}

// The text written whole and synced under the path, in a file of its own that replaced none.
// False, leaving nothing, when the name is taken or the file cannot be written.
bool writtenUnder(const char* path, std::string_view text, bool& nameTaken) noexcept
{
    constexpr mode_t CopyMode = 0600;
    const int file = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, CopyMode);
    nameTaken = file < 0 && errno == EEXIST;
    if (file < 0)
        return false;
    bool whole = ::fchmod(file, CopyMode) == 0 && writeAll(file, text);
    whole = whole && ::fsync(file) == 0;
    whole = ::close(file) == 0 && whole;
    if (!whole)
        ::unlink(path);
    return whole;
}

} // namespace

void keepForACrash(const std::string& text, const std::vector<CrashCopyPlace>& places)
{
    const int filling = readyCopy.load(std::memory_order_acquire) == 0 ? 1 : 0;
    copies[filling].text = text;
    copies[filling].places = places;
    readyCopy.store(filling, std::memory_order_release);
}

void keepNothingForACrash()
{
    readyCopy.store(NoCopy, std::memory_order_release);
}

void writeCrashCopy() noexcept
{
    const int ready = readyCopy.exchange(NoCopy, std::memory_order_acq_rel);
    if (ready == NoCopy)
        return;
    tried.store(true);
    const ReadyCopy& copy = copies[ready];
    for (const CrashCopyPlace& place : copy.places) {
        if (place.path.size() > MostPathBytes)
            continue;
        for (int suffix = 0; suffix <= MostSuffixes; ++suffix) {
            char digits[4];
            const std::string_view added = suffixText(suffix, digits);
            std::memcpy(pathBuffer, place.path.data(), place.path.size());
            if (!added.empty()) // the first try adds nothing, and an empty view may hold no pointer
                std::memcpy(pathBuffer + place.path.size(), added.data(), added.size());
            pathBuffer[place.path.size() + added.size()] = '\0';
            bool nameTaken = false;
            if (writtenUnder(pathBuffer, copy.text, nameTaken)) {
                writtenPlace = &place;
                writtenSuffix = suffix;
                written.store(true);
                return;
            }
            if (!nameTaken)
                break; // this place cannot take it: the next one
        }
    }
}

void tellOfCrashCopy(int descriptor) noexcept
{
    if (!tried.load() || told.exchange(true))
        return;
    if (!written.load()) {
        writeAll(descriptor, "tallorandivex: unsaved work could not be saved\n");
        return;
    }
    char digits[4];
    writeAll(descriptor, "tallorandivex: unsaved work saved to ");
    writeAll(descriptor, writtenPlace->shown);
    writeAll(descriptor, suffixText(writtenSuffix, digits));
    writeAll(descriptor, "\n");
}
