#include "terminal/key_stream_decoder.h"

#include "codepage/cp437.h"
#include "terminal/sequence_keys.h"

#include <cwchar>

namespace {

constexpr unsigned char Escape = 0x1B;
constexpr unsigned char Bell = 0x07;
constexpr unsigned char StringTerminatorEnd = '\\';
constexpr std::size_t LongestKnownPart = 32; // longer parameters are no key form

constexpr char32_t LineFeed = U'\n';
constexpr char32_t DeleteCharacter = 0x7F;
constexpr char32_t FirstControl = 1;
constexpr char32_t LastControl = 31;
constexpr char32_t LastAscii = 0x7F;

bool isParameterByte(unsigned char byte)
{
    return byte >= 0x30 && byte <= 0x3F;
}
bool isIntermediateByte(unsigned char byte)
{
    return byte >= 0x20 && byte <= 0x2F;
}
bool isFinalByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0x7E;
}
bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool isPlainNumber(const std::string& parameters)
{
    return !parameters.empty() && parameters.find_first_not_of("0123456789") == std::string::npos;
}

// The parts, one after the other, make up the text.
bool isSequenceOf(std::string_view text, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts) {
        if (!text.starts_with(part))
            return false;
        text.remove_prefix(part.size());
    }
    return text.empty();
}

} // namespace

Key keyOfCharacter(char32_t character)
{
    if (character == LineFeed)
        return Key::Enter;
    if (character == DeleteCharacter)
        return Key::Backspace;
    // Enter, Backspace, Esc, Tab and the Ctrl+letter codes come as the PC delivers them.
    if (character >= FirstControl && character <= LastControl)
        return Key::character(static_cast<unsigned char>(character));
    if (const auto code = cp437Code(character))
        return Key::character(static_cast<unsigned char>(*code));
    if (character > LastAscii)
        return Key::Unrepresentable;
    return {};
}

void KeyStreamDecoder::feed(std::string_view bytes, std::deque<Key>& keys)
{
    for (char byte : bytes)
        take(static_cast<unsigned char>(byte), keys);
}

void KeyStreamDecoder::endOfInput(std::deque<Key>& keys)
{
    switch (state_) {
    case State::Escape:
        state_ = State::Ground;
        deliver(Key::Esc, keys);
        return;
    case State::Utf8Character:
    case State::LocaleCharacter:
        refuse(keys);
        return;
    default:
        break;
    }
    drop();
}

void KeyStreamDecoder::take(unsigned char byte, std::deque<Key>& keys)
{
    switch (state_) {
    case State::Ground:
        takeInGround(byte, keys);
        return;
    case State::Escape:
        takeAfterEscape(byte, keys);
        return;
    case State::ControlSequence:
        takeInControlSequence(byte, keys);
        return;
    case State::LinuxFunctionKey:
        if (isFinalByte(byte)) {
            state_ = State::Ground;
            deliver(keyOfLinuxFunctionKey(static_cast<char>(byte)), keys);
        } else {
            drop();
            take(byte, keys);
        }
        return;
    case State::MouseReport:
        // Three bytes of button and position, whatever their values.
        if (--bytesLeft_ == 0)
            drop();
        return;
    case State::SingleShift:
        takeInSingleShift(byte, keys);
        return;
    case State::ControlString:
        takeInControlString(byte);
        return;
    case State::ControlStringEscape:
        if (byte == StringTerminatorEnd) {
            drop();
        } else {
            // An Esc that is not the terminator ends the string and starts a sequence of its own.
            drop();
            state_ = State::Escape;
            take(byte, keys);
        }
        return;
    case State::Utf8Character:
        takeInUtf8Character(byte, keys);
        return;
    case State::LocaleCharacter:
        takeInLocaleCharacter(byte, keys);
        return;
    }
}

void KeyStreamDecoder::takeInGround(unsigned char byte, std::deque<Key>& keys)
{
    if (byte == Escape) {
        state_ = State::Escape;
        return;
    }
    if (byte < 0x80) {
        deliverCharacter(byte, keys);
        return;
    }
    if (encoding_ == Encoding::Locale) {
        state_ = State::LocaleCharacter;
        localeState_ = {};
        takeInLocaleCharacter(byte, keys);
        return;
    }
    state_ = State::Utf8Character;
    if (byte >= 0xC2 && byte <= 0xDF) {
        bytesLeft_ = 1;
        codePoint_ = byte & 0x1F;
        smallestCodePoint_ = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        bytesLeft_ = 2;
        codePoint_ = byte & 0x0F;
        smallestCodePoint_ = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        bytesLeft_ = 3;
        codePoint_ = byte & 0x07;
        smallestCodePoint_ = 0x10000;
    } else {
        refuse(keys);
    }
}

void KeyStreamDecoder::takeAfterEscape(unsigned char byte, std::deque<Key>& keys)
{
    // A description may name Esc and one byte (VT52's cursor keys and F1-F3, ESC A and ESC P).
    const auto character = static_cast<char>(byte);
    if (deliverDescribedKey({"\x1b", {&character, 1}}, keys)) {
        state_ = State::Ground;
        return;
    }
    switch (byte) {
    case '[':
        startSequence(State::ControlSequence);
        return;
    case 'O':
        startSequence(State::SingleShift);
        return;
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
        startSequence(State::ControlString);
        return;
    case Escape:
        // Esc Esc: Alt+Esc, unless a sequence follows, which is then the key with Alt: no key
        // either way.
        if (alt_)
            deliver(Key::Esc, keys);
        else
            alt_ = true;
        return;
    default:
        state_ = State::Ground;
        alt_ = true;
        takeInGround(byte, keys);
        return;
    }
}

void KeyStreamDecoder::startSequence(State state)
{
    state_ = state;
    sequenceBytes_ = 0;
    parameters_.clear();
    intermediates_.clear();
    tooLong_ = false;
}

void KeyStreamDecoder::collect(std::string& into, unsigned char byte)
{
    if (into.size() < LongestKnownPart)
        into += static_cast<char>(byte);
    else
        tooLong_ = true;
}

void KeyStreamDecoder::takeInControlSequence(unsigned char byte, std::deque<Key>& keys)
{
    const bool first = sequenceBytes_++ == 0;
    if (first && byte == '[') {
        state_ = State::LinuxFunctionKey;
        return;
    }
    if (isParameterByte(byte) && intermediates_.empty()) {
        collect(parameters_, byte);
        return;
    }
    // rxvt ends Shift+editing keys with '$', which is otherwise an intermediate byte.
    const bool rxvtShift = byte == '$' && intermediates_.empty() && isPlainNumber(parameters_);
    if (isIntermediateByte(byte) && !rxvtShift) {
        collect(intermediates_, byte);
        return;
    }
    if (isFinalByte(byte) || rxvtShift) {
        // The description's own forms come first: under ansi, ESC [ M is F1, not a mouse report.
        const auto final = static_cast<char>(byte);
        if (!tooLong_ && deliverDescribedKey({"\x1b[", parameters_, intermediates_, {&final, 1}}, keys)) {
            state_ = State::Ground;
            return;
        }
        if (byte == 'M' && parameters_.empty() && intermediates_.empty()) {
            state_ = State::MouseReport;
            bytesLeft_ = 3;
            return;
        }
        state_ = State::Ground;
        if (tooLong_)
            drop();
        else
            deliver(keyOfControlSequence(parameters_, intermediates_, static_cast<char>(byte)), keys);
        return;
    }
    // A parameter after an intermediate, a control or a non-ASCII byte: no sequence. The byte
    // is read afresh (it may be the Esc of the next sequence).
    drop();
    take(byte, keys);
}

void KeyStreamDecoder::takeInSingleShift(unsigned char byte, std::deque<Key>& keys)
{
    if (isParameterByte(byte)) {
        collect(parameters_, byte);
        return;
    }
    if (isFinalByte(byte)) {
        state_ = State::Ground;
        if (tooLong_)
            drop();
        else if (const auto final = static_cast<char>(byte);
                 !deliverDescribedKey({"\x1bO", parameters_, {&final, 1}}, keys))
            deliver(keyOfSingleShift(parameters_, final), keys);
        return;
    }
    if (isIntermediateByte(byte)) {
        drop();
        return;
    }
    drop();
    take(byte, keys);
}

void KeyStreamDecoder::takeInControlString(unsigned char byte)
{
    if (byte == Bell)
        drop();
    else if (byte == Escape)
        state_ = State::ControlStringEscape;
}

void KeyStreamDecoder::takeInUtf8Character(unsigned char byte, std::deque<Key>& keys)
{
    if (!isContinuationByte(byte)) {
        refuse(keys);
        take(byte, keys);
        return;
    }
    codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
    if (--bytesLeft_ > 0)
        return;
    state_ = State::Ground;
    const bool surrogate = codePoint_ >= 0xD800 && codePoint_ <= 0xDFFF;
    if (codePoint_ < smallestCodePoint_ || codePoint_ > 0x10FFFF || surrogate)
        refuse(keys);
    else
        deliverCharacter(codePoint_, keys);
}

void KeyStreamDecoder::takeInLocaleCharacter(unsigned char byte, std::deque<Key>& keys)
{
    // A control byte is never part of a character: the one begun cannot be read, and the byte
    // counts afresh (it may be the Esc of a sequence).
    if (byte < 0x20 && !std::mbsinit(&localeState_)) {
        refuse(keys);
        take(byte, keys);
        return;
    }
    wchar_t character = 0;
    const auto text = static_cast<char>(byte);
    const std::size_t read = std::mbrtowc(&character, &text, 1, &localeState_);
    constexpr auto Incomplete = static_cast<std::size_t>(-2);
    constexpr auto Invalid = static_cast<std::size_t>(-1);
    if (read == Incomplete)
        return;
    state_ = State::Ground;
    if (read == Invalid)
        refuse(keys);
    else
        deliverCharacter(static_cast<char32_t>(character), keys);
}

void KeyStreamDecoder::deliverCharacter(char32_t character, std::deque<Key>& keys)
{
    if (character == 0) {
        drop();
        return;
    }
    // The keys are taken from the front only: the last one is still the letter added last.
    if (lastCharacter_ != 0 && !keys.empty() && !alt_) {
        if (const auto code = cp437ComposedCode(lastCharacter_, character)) {
            keys.back() = Key::character(*code);
            lastCharacter_ = 0;
            return;
        }
    }
    if (deliver(keyOfCharacter(character), keys))
        lastCharacter_ = character;
}

bool KeyStreamDecoder::deliver(Key key, std::deque<Key>& keys)
{
    const bool added = !key.isNone() && !alt_;
    if (added)
        keys.push_back(key);
    alt_ = false;
    lastCharacter_ = 0;
    return added;
}

// The sequence read, in the parts it was read in, is one the description names.
bool KeyStreamDecoder::deliverDescribedKey(std::initializer_list<std::string_view> sequence, std::deque<Key>& keys)
{
    for (const DescribedKey& described : describedKeys_) {
        if (isSequenceOf(described.sequence, sequence)) {
            deliver(described.key, keys);
            return true;
        }
    }
    return false;
}

// A byte or character that cannot be read: a key no field takes, so that the user hears it.
void KeyStreamDecoder::refuse(std::deque<Key>& keys)
{
    state_ = State::Ground;
    deliver(Key::Unrepresentable, keys);
}

void KeyStreamDecoder::drop()
{
    state_ = State::Ground;
    alt_ = false;
    lastCharacter_ = 0;
}
