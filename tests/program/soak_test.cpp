/*
 * Drives the whole program with random keys, session after session, to show that no sequence of
 * them makes a failure escape or end it. When a session quits, the next one starts with a new
 * AppState on the same console and in the same directory, so it meets the files that earlier
 * sessions saved. The keyboard ends the drive by throwing KeyScriptExhausted, and afterwards each
 * data file left behind must still be readable.
 */
#include "app/start_up.h"
#include "failure/failure.h"
#include "formats/data_file.h"
#include "program/menu_commands.h"
#include "support/file_bytes.h"
#include "support/headless_console.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string_view>

namespace {

// Random keys from the ones the program answers to, weighted so that fields get confirmed and
// commands get finished; it ends the drive after a number of keys or a time limit.
class RandomKeyboard : public Keyboard {
public:
    RandomKeyboard(unsigned seed, long keys, std::chrono::seconds limit)
        : random_(seed), keysLeft_(keys), deadline_(std::chrono::steady_clock::now() + limit)
    {
    }

    Key pollKey() override { return {}; }

    void dropTypedAhead() override {}

    Key waitKey() override
    {
        // The count drops before the test, so a keyboard given 1 key hands out one and throws on
        // the second call. Once spent, it throws on every further call.
        if (--keysLeft_ < 0 || std::chrono::steady_clock::now() > deadline_)
            throw KeyScriptExhausted{};
        // Repeating a character is its weight: Enter stands here four times among 30. The literal
        // is split after \x1b because the E that follows is a hexadecimal digit and would be read
        // as part of the escape.
        static constexpr std::string_view Characters = "123456709.\r\r\r\r\b\x1b"
                                                       "EeIiYyNnaZ,\" \t";
        static constexpr Key WithoutCharacter[] = {Key::Up,     Key::Left,   Key::Right, Key::Down,
                                                   Key::Insert, Key::Delete, Key::F1,    Key::Home};
        std::uniform_int_distribution<int> pick(0, 99);
        if (pick(random_) < 12)
            return WithoutCharacter[static_cast<std::size_t>(pick(random_)) % std::size(WithoutCharacter)];
        return Key::character(
            static_cast<unsigned char>(Characters[static_cast<std::size_t>(pick(random_)) % Characters.size()]));
    }

private:
    std::mt19937 random_;
    long keysLeft_;
    std::chrono::steady_clock::time_point deadline_;
};

// A PATH without a print spooler, so choosing the printer fails into its recovery.
class PathWithoutSpooler {
public:
    // The old PATH is copied in the initializer, before the body replaces it; the destructor puts
    // it back, so later tests in the same process find their programs.
    explicit PathWithoutSpooler(const std::filesystem::path& empty) : saved_(pathNow())
    {
        std::filesystem::create_directory(empty);
        ::setenv("PATH", empty.c_str(), 1);
    }
    ~PathWithoutSpooler() { ::setenv("PATH", saved_.c_str(), 1); }
    PathWithoutSpooler(const PathWithoutSpooler&) = delete;
    PathWithoutSpooler& operator=(const PathWithoutSpooler&) = delete;

    static std::string pathNow()
    {
        const char* path = std::getenv("PATH");
        return path != nullptr ? path : "";
    }

private:
    std::string saved_;
};

TEST(Soak, RandomKeysAcrossEveryCommandNeverBreakTheProgram)
{
    TemporaryDirectory directory;
    const PathWithoutSpooler noSpooler(directory.path() / ".no-spooler");
    RandomKeyboard keyboard(20261231, 300000, std::chrono::seconds(120));
    RecordingDisplay display;
    Console console(display, keyboard);

    int sessions = 0;
    for (bool keysLeft = true; keysLeft; ++sessions) {
        // Only the state is new for each session; the keyboard keeps counting down across all of
        // them.
        AppState state(console, menuCommands());
        try {
            startUp(state);
            runMainMenu(state);
        } catch (const KeyScriptExhausted&) {
            // The loop still counts this last, interrupted session, so more than one session means
            // that at least one ended by quitting.
            keysLeft = false;
        } catch (const Failure& failure) {
            FAIL() << "a failure escaped the main menu loop: " << failure.what();
        }
        ASSERT_NE(state.exitStatus(), 1) << "a failure ended the program";
        EXPECT_FALSE(state.channel().isOpen());
    }
    EXPECT_GT(sessions, 1) << "the drive should have quit and started again at least once";

    int dataFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        // Data files are told by their first bytes, not their names, since the names were typed at
        // random and reports or settings may lie beside them.
        if (!entry.is_regular_file() || readFileBytes(entry.path()).rfind("\"KIF\"", 0) != 0)
            continue;
        ++dataFiles;
        std::ifstream file(entry.path(), std::ios::binary);
        Workspace loaded;
        EXPECT_NO_THROW(EXPECT_TRUE(readDataFile(file, loaded))) << entry.path();
    }
    EXPECT_GT(dataFiles, 0) << "the drive should have saved at least one data file";
}

} // namespace
