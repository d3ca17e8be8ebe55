#include "screen/scripted_keyboard.h"

void ScriptedKeyboard::type(std::string_view text)
{
    for (char c : text)
        keys_.emplace_back(1, c);
}

std::string ScriptedKeyboard::pollKey()
{
    if (keys_.empty())
        return "";
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

std::string ScriptedKeyboard::waitKey()
{
    if (keys_.empty())
        throw KeyScriptExhausted{};
    return pollKey();
}
