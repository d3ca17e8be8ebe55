#pragma once

#include "screen/console.h"

#include <deque>
#include <initializer_list>
#include <string_view>

// Thrown when a scripted keyboard is asked to wait after its last key: ends a test's drive.
struct KeyScriptExhausted {};

// Replays a fixed list of keys, for tests and benchmarks.
class ScriptedKeyboard : public Keyboard {
public:
    ScriptedKeyboard() = default;
    ScriptedKeyboard(std::initializer_list<Key> keys) : keys_(keys) {}

    void add(Key key) { keys_.push_back(key); }
    void type(std::string_view text); // one character key per character
    std::size_t remaining() const { return keys_.size(); }

    Key pollKey() override;
    Key waitKey() override;
    // A script's keys stand for keys typed one at a time after each screen: none was typed ahead.
    void dropTypedAhead() override {}

private:
    std::deque<Key> keys_;
};
