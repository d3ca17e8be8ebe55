#pragma once

#include "screen/keyboard.h"

#include <deque>
#include <initializer_list>
#include <string>

// Thrown when a scripted keyboard is asked to wait after its last key: ends a test's drive.
struct KeyScriptExhausted {};

// Replays a fixed list of keys, for tests and benchmarks.
class ScriptedKeyboard : public Keyboard {
public:
    ScriptedKeyboard() = default;
    ScriptedKeyboard(std::initializer_list<std::string> keys) : keys_(keys) {}

    void add(std::string key) { keys_.push_back(std::move(key)); }
    void type(std::string_view text); // one key per character
    std::size_t remaining() const { return keys_.size(); }

    std::string pollKey() override;
    std::string waitKey() override;

private:
    std::deque<std::string> keys_;
};
