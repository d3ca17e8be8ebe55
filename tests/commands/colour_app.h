#pragma once

#include "commands/colour_configuration.h"
#include "commands/data_file_commands.h"
#include "support/headless_app.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The program on a headless console, in a temporary directory of its own.
struct ColourApp : HeadlessApp {
    using HeadlessApp::HeadlessApp;
    TemporaryDirectory directory;

    void press(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            keyboard.add(key);
    }

    // Runs the command as the menu declares it until it waits for a key after the last scripted
    // one: a failure while no recovery is in force is answered as a failed save.
    void runUntilKeysRunOut() { EXPECT_THROW(run(), KeyScriptExhausted); }
    void run() { runMenuCommand(state, {'6', "", "", runColourConfiguration, nullptr, &SaveRecovery}); }

    const Screen& screen() const { return console.screen(); }
};
