#pragma once

#include "screen/scripted_keyboard.h"

#include <string_view>

// Key scripts for driving the worksheets through the field editor.

inline void pressEnter(ScriptedKeyboard& keyboard)
{
    keyboard.add(Key::Enter);
}

inline void passFields(ScriptedKeyboard& keyboard, int count)
{
    for (int i = 0; i < count; ++i)
        pressEnter(keyboard);
}

// Empties a field of any worksheet width, types the text and confirms it.
inline void retypeField(ScriptedKeyboard& keyboard, std::string_view text)
{
    for (int i = 0; i < 45; ++i)
        keyboard.add(Key::Delete);
    keyboard.type(text);
    pressEnter(keyboard);
}

// Passes the date and name and confirms them, which brings up the bank statement worksheet.
inline void openBankWorksheet(ScriptedKeyboard& keyboard)
{
    passFields(keyboard, 2);
    keyboard.type("Y");
}
