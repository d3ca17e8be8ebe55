#pragma once

#include "commands/colour_configuration.h"
#include "support/headless_app.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The program on a headless console, in a temporary directory of its own.
struct ColourApp : HeadlessApp {
    TemporaryDirectory directory;

    void press(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            keyboard.add(key);
    }

    // Runs the command until it waits for a key after the last scripted one.
    void runUntilKeysRunOut() { EXPECT_THROW(runColourConfiguration(context), KeyScriptExhausted); }

    const Screen& screen() const { return console.screen(); }
};
