// Fuzzes the keyboard's decoding of terminal bytes. Two readings of the input:
// - as raw bytes, fed in pieces whose sizes the input also chooses: the keys are the same as when
//   the bytes come at once, no key delivered is the empty one, and Esc itself comes only when
//   the wait for more bytes ran out;
// - as a recipe for a stream of typed characters and whole escape sequences: every sequence
//   gives at most one key and leaves nothing of itself behind, so the stream decodes to exactly
//   the keys of its parts one by one.

#include "screen/key.h"
#include "terminal/key_stream_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Keys = std::deque<Key>;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

Keys decodeWhole(std::string_view bytes)
{
    KeyStreamDecoder decoder(KeyStreamDecoder::Encoding::Utf8);
    Keys keys;
    decoder.feed(bytes, keys);
    decoder.endOfInput(keys);
    require(!decoder.holdsPartialKey());
    return keys;
}

void requireWellFormed(const Keys& keys)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key key = keys[i];
        require(!key.isNone());
        if (key == Key::Esc)
            require(i + 1 == keys.size());
    }
}

void checkRawBytes(std::string_view data)
{
    const Keys whole = decodeWhole(data);
    requireWellFormed(whole);

    KeyStreamDecoder decoder(KeyStreamDecoder::Encoding::Utf8);
    Keys pieces;
    std::size_t at = 0;
    std::size_t step = 1;
    while (at < data.size()) {
        const std::size_t length = std::min(step, data.size() - at);
        decoder.feed(data.substr(at, length), pieces);
        step = static_cast<unsigned char>(data[at]) % 7 + 1;
        at += length;
    }
    decoder.endOfInput(pieces);
    require(pieces == whole);
}

// Reads the recipe a byte at a time; past its end every byte is 0.
class Recipe {
public:
    explicit Recipe(std::string_view data) : data_(data) {}
    bool done() const { return at_ >= data_.size(); }
    unsigned char next() { return done() ? 0 : static_cast<unsigned char>(data_[at_++]); }
    char inRange(unsigned char low, unsigned char high) { return static_cast<char>(low + next() % (high - low + 1)); }

private:
    std::string_view data_;
    std::size_t at_ = 0;
};

bool isPlainNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string controlSequence(Recipe& recipe)
{
    std::string parameters;
    for (int count = recipe.next() % 8; count > 0; --count)
        parameters += recipe.inRange(0x30, 0x3F);
    std::string sequence = "\x1b[" + parameters;
    for (int count = recipe.next() % 3; count > 0; --count) {
        const char intermediate = recipe.inRange(0x20, 0x2F);
        sequence += intermediate;
        // rxvt's '$' after a plain number ends the sequence.
        if (intermediate == '$' && sequence.size() == 2 + parameters.size() + 1 && isPlainNumber(parameters))
            return sequence;
    }
    const char final = recipe.inRange(0x40, 0x7E);
    sequence += final;
    if (sequence == "\x1b[M") {
        for (int count = 0; count < 3; ++count)
            sequence += static_cast<char>(recipe.next());
    } else if (sequence == "\x1b[[") {
        sequence += recipe.inRange(0x40, 0x7E);
    }
    return sequence;
}

std::string singleShift(Recipe& recipe)
{
    std::string sequence = "\x1bO";
    for (int count = recipe.next() % 4; count > 0; --count)
        sequence += recipe.inRange(0x30, 0x3F);
    sequence += recipe.next() % 8 == 0 ? recipe.inRange(0x20, 0x2F) : recipe.inRange(0x40, 0x7E);
    return sequence;
}

std::string controlString(Recipe& recipe)
{
    static constexpr char Introducers[] = {']', 'P', '_', '^', 'X'};
    std::string sequence = {'\x1b', Introducers[recipe.next() % 5]};
    for (int count = recipe.next() % 16; count > 0; --count) {
        const auto byte = static_cast<char>(recipe.next());
        if (byte != '\x1b' && byte != '\x07')
            sequence += byte;
    }
    sequence += recipe.next() % 2 == 0 ? "\x07" : "\x1b\\";
    return sequence;
}

std::string altKey(Recipe& recipe)
{
    char key = recipe.inRange(0x20, 0x7E);
    if (std::string_view("[O]P_^X").find(key) != std::string_view::npos)
        key = 'a';
    return std::string{'\x1b', key};
}

std::string plainCharacter(Recipe& recipe)
{
    const char character = recipe.inRange(0x01, 0x7F);
    return std::string(1, character == '\x1b' ? 'e' : character);
}

void checkComposedStream(std::string_view data)
{
    Recipe recipe(data);
    std::string stream;
    Keys expected;
    while (!recipe.done()) {
        std::string part;
        bool sequence = true;
        switch (recipe.next() % 6) {
        case 0:
            part = controlSequence(recipe);
            break;
        case 1:
            part = singleShift(recipe);
            break;
        case 2:
            part = controlString(recipe);
            break;
        case 3:
            part = altKey(recipe);
            break;
        default:
            part = plainCharacter(recipe);
            sequence = false;
            break;
        }
        const Keys alone = decodeWhole(part);
        require(alone.size() <= 1);
        if (!sequence)
            require(alone.size() == 1);
        expected.insert(expected.end(), alone.begin(), alone.end());
        stream += part;
    }
    require(decodeWhole(stream) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkRawBytes(bytes);
    checkComposedStream(bytes);
    return 0;
}
