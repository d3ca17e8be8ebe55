#pragma once

#include "app/error_recovery.h"
#include "app/main_menu.h"
#include "commands/data_file_commands.h"
#include "failure/failure.h"
#include "formats/data_file.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The main menu loop with the save and load commands, failures answered by the recovery in
// force, as the program runs them. run() goes until the scripted keys are used up.
struct MenuSession {
    // more: commands beside the save and load.
    explicit MenuSession(NameSpelling fileNames = NameSpelling::Bytes, const std::vector<MenuCommand>& more = {})
        : console(display, keyboard, fileNames), commands(withSaveAndLoad(more))
    {
        keyboard.watch(console.screen());
        drawMainScreen(state);
    }
    explicit MenuSession(const std::vector<MenuCommand>& more) : MenuSession(NameSpelling::Bytes, more) {}

    // Queues keys; returns the number of the last one, for screenAt.
    std::size_t key(Key pressed)
    {
        keyboard.add(pressed);
        return keysAdded++;
    }
    std::size_t type(std::string_view text)
    {
        for (char c : text)
            key(Key::character(static_cast<unsigned char>(c)));
        return keysAdded - 1;
    }

    void run() { EXPECT_THROW(runMainMenu(state), KeyScriptExhausted); }

    const Screen& screenAt(std::size_t key) const { return keyboard.screenAt(key); }
    const Screen& screen() const { return console.screen(); }
    Workspace& workspace() { return state.figures(); }

    WatchingKeyboard keyboard;
    RecordingDisplay display;
    Console console;
    static std::vector<MenuCommand> withSaveAndLoad(const std::vector<MenuCommand>& more)
    {
        std::vector<MenuCommand> all{{'4', "Save data", "", runSaveData, &SaveRecovery},
                                     {'5', "Load data", "", runLoadData, &LoadRecovery}};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    const std::vector<MenuCommand> commands;
    AppState state{console, commands};
    std::size_t keysAdded = 0;
};

inline bool showsMainMenu(const Screen& screen)
{
    return trimmedRow(screen, 1).ends_with("TALLORANDIVEX") && trimmedRow(screen, 6) == "4) Save data" &&
           trimmedRow(screen, 8) == "5) Load data";
}

// Figures in every slot from 1 to 64, the unshown texts and slot 49 included. Amounts are
// whole cents (m / 100 is the double nearest to the decimal value) or values a 16-digit text
// carries exactly, so they read back unchanged.
inline Workspace sampleFigures()
{
    Workspace workspace;
    workspace.statementDate = "03/31/24";
    workspace.accountName = "Smith, \"Jo\" Ann";
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        ItemSlot& item = workspace.items[slot];
        item.text = "item " + std::to_string(slot) + (slot % 3 == 0 ? ", with comma" : "");
        item.amount = static_cast<double>(slot * 10101 - 200000) / 100.0;
    }
    workspace.items[Slot::Unused].amount = 1.0 / 3.0;
    workspace.items[Slot::CheckbookAdditions.first].amount = 1.5e20;
    recomputeStoredTotals(workspace.items);
    return workspace;
}
