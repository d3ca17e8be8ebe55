/*
 * Serves keys from the front of a queue; polling an empty queue returns a default Key, while
 * waiting on one throws.
 */
#include "screen/scripted_keyboard.h"

void ScriptedKeyboard::type(std::string_view text)
{
    for (char c : text)
        keys_.push_back(Key::character(static_cast<unsigned char>(c)));
}

Key ScriptedKeyboard::pollKey()
{
    if (keys_.empty())
        return {};
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

Key ScriptedKeyboard::waitKey()
{
    if (keys_.empty())
        throw KeyScriptExhausted{};
    return pollKey();
}
