#include "screen/console.h"

#include <cctype>

Key Console::waitKey()
{
    if (const Key key = keyboard_.pollKey(); !key.isNone())
        return key;
    present();
    return keyboard_.waitKey();
}

Key Console::waitForAnswer(std::string_view accepted)
{
    for (;;) {
        const Key key = waitKey();
        if (key.isCharacter() && accepted.find(static_cast<char>(key.code())) != std::string_view::npos)
            return Key::character(static_cast<unsigned char>(std::toupper(key.code())));
    }
}
